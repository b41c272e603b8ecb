/*
 * Works out which weapons stand in which row of the evolution tree, following previousWeapon
 * towards the root and evolutionBranches away from it. BuildLevels lays out the rows, LevelKey
 * identifies them, and the rest answers questions of ancestry. The walks end at a weapon without a
 * predecessor, so the links must never form a loop.
 */
#include "Scripts/UI/WeaponEvolution/EvolutionLevels.h"

#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::UI::WeaponEvolution {

using namespace Engine;

namespace {

Level EvolutionsOf(const CannonModel& model) {
    // Starts as all nulls, so a weapon with fewer branches leaves the slots on the right empty.
    // Branches beyond the last slot are left out.
    Level level{};
    for (size_t slot = 0; slot < std::min(SlotsPerLevel, model.evolutionBranches.size()); ++slot) {
        level[slot] = model.evolutionBranches[slot].evolvedWeapon;
    }
    return level;
}

const CannonModel* FirstEvolution(const CannonModel& model) {
    for (const auto& branch : model.evolutionBranches) {
        if (branch.evolvedWeapon != nullptr) {
            return branch.evolvedWeapon;
        }
    }
    return nullptr;
}

} // namespace

std::vector<Level> BuildLevels(const CannonModel& focus, const CannonModel& owned) {
    std::vector<Level> levels;
    if (!focus.evolutionBranches.empty()) {
        levels.push_back(EvolutionsOf(focus));
    }
    // With A evolving to B and B to C, owning A and focusing C gives the evolutions of C if it has
    // branches, then those of B, then those of A, then A alone in the middle slot.
    for (const CannonModel* model = &focus; model != nullptr; model = model->previousWeapon) {
        const bool standsAlone = IsSameOrAboveItem(model, owned) || model->previousWeapon == nullptr;
        levels.push_back(standsAlone ? Level{nullptr, model, nullptr} : EvolutionsOf(*model->previousWeapon));
    }
    return levels;
}

std::string LevelKey(const Level& level) {
    const auto idOf = [](const CannonModel* model) {
        return model != nullptr ? std::string_view(model->id) : "hidden";
    };
    return fmt::format("{}|{}|{}", idOf(level[0]), idOf(level[1]), idOf(level[2]));
}

// A null candidate yields false, so empty slots can be passed in unchecked.
bool IsSameOrAncestorOf(const CannonModel* candidate, const CannonModel& model) {
    return candidate == &model ||
           (model.previousWeapon != nullptr && IsSameOrAncestorOf(candidate, *model.previousWeapon));
}

bool IsSameOrAboveItem(const CannonModel* candidate, const CannonModel& owned) {
    return IsSameOrAncestorOf(candidate, owned);
}

bool IsParentOfItem(const CannonModel* candidate, const CannonModel& owned) {
    return candidate != &owned && IsSameOrAncestorOf(candidate, owned);
}

bool IsLeaf(const CannonModel& model) {
    return FirstEvolution(model) == nullptr;
}

const CannonModel* FindBranchChild(const CannonModel& owned, const CannonModel& target) {
    // Climbs from the target until it meets a direct branch of the owned weapon: if A is owned and
    // leads through B to C, a target of C gives B.
    for (const CannonModel* model = &target; model != nullptr; model = model->previousWeapon) {
        if (owned.GetBranchByModel(model) != nullptr) {
            return model;
        }
    }
    return FirstEvolution(owned);
}

} // namespace Corvane::UI::WeaponEvolution
