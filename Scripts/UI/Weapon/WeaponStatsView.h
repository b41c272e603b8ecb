#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Scripts/StatsSystem/Data/WeaponStatType.h"

namespace Engine {
class Text;
}

namespace Corvane::Weapon::Data {
class CannonModel;
}

namespace Corvane::UI::Weapon {

/// A table of a weapon's stats.
class WeaponStatsView final : public Engine::Component {
public:
    using CannonModel = Corvane::Weapon::Data::CannonModel;

    /// Each text's parent is its row, which hides when the weapon lacks the stat.
    Engine::OrderedMap<StatsSystem::Data::WeaponStatType, Engine::Ref<Engine::Text>> statViews;
    Engine::Ref<Engine::Text> speedText;

    /// At a level, with what the next one adds unless it is the last.
    void SetStats(const CannonModel& model, int level, bool isMax) const;

    /// Coloured by how it compares with the weapon it evolves from. The root, which the player owns, counts as fully
    /// upgraded; all others as new.
    void SetStats(const CannonModel& model, const CannonModel& rootModel) const;
};

} // namespace Corvane::UI::Weapon
