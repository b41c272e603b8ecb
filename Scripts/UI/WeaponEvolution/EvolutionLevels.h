#pragma once

#include <array>
#include <string>
#include <vector>

namespace Corvane::Weapon::Data {
class CannonModel;
}

namespace Corvane::UI::WeaponEvolution {

// The shape of the evolution tree, apart from how it is drawn.

using CannonModel = Corvane::Weapon::Data::CannonModel;

inline constexpr size_t SlotsPerLevel = 3;

/// One row of the tree, from the left. An empty slot is null.
using Level = std::array<const CannonModel*, SlotsPerLevel>;

/// From the top down: what the focused weapon can become, then itself and its ancestors. Those that the player has yet
/// to reach stand among their siblings.
std::vector<Level> BuildLevels(const CannonModel& focus, const CannonModel& owned);

/// Tells a row that can be kept from one that has to be made.
std::string LevelKey(const Level& level);

bool IsSameOrAncestorOf(const CannonModel* candidate, const CannonModel& model);
/// The owned weapon itself, or one it evolved from.
bool IsSameOrAboveItem(const CannonModel* candidate, const CannonModel& owned);
/// One that the owned weapon evolved from, which can no longer be chosen.
bool IsParentOfItem(const CannonModel* candidate, const CannonModel& owned);
bool IsLeaf(const CannonModel& model);

/// The owned weapon's evolution that leads to the target, failing that its first, and failing that null.
const CannonModel* FindBranchChild(const CannonModel& owned, const CannonModel& target);

} // namespace Corvane::UI::WeaponEvolution
