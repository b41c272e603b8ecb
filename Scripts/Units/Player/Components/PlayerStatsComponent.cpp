/*
 * Builds the ship's stats from the model's base values, applying upgrade effects at the saved
 * levels, and answers lookups from the result.
 */
#include "Scripts/Units/Player/Components/PlayerStatsComponent.h"

#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/StatsSystem/Data/StatUpgradeConfig.h"
#include "Scripts/StatsSystem/StatCalculator.h"

namespace Corvane::Units::Player::Components {

using namespace Engine;

void PlayerStatsComponent::InitStats(const Ship::Data::ShipModel& model) {
    OrderedMap<StatType, const StatsSystem::Data::StatUpgradeEffect*> effectsMap;
    for (const StatsSystem::Data::StatUpgradeConfig* upgrade : model.upgrades) {
        for (const StatsSystem::Data::StatUpgradeEffect& effect : upgrade->effects) {
            // One effect per stat: if two upgrades name the same stat, the later one wins.
            effectsMap[effect.statType] = &effect;
        }
    }
    const auto save = _shipsSave->GetSelectedShipData();
    // Levels belong to the selected ship, so any other model, or no selection, gets plain base
    // values.
    const bool isUpgraded = save && save->id == model.id;
    _stats.Clear();
    for (const auto& [type, baseValue] : model.baseStats) {
        StatsSystem::Stat stat(baseValue);
        // Only stats in baseStats are visited; an effect on a stat the model lacks adds nothing,
        // and GetValue throws for it.
        if (const auto* const effect = effectsMap.GetOr(type); effect != nullptr && isUpgraded) {
            stat.SetValue(StatsSystem::StatCalculator::Calculate(stat, save->GetStatLevel(type), *effect));
        }
        _stats[type] = stat;
    }
}

std::optional<float> PlayerStatsComponent::TryGetValue(StatType type) const {
    const StatsSystem::Stat* const stat = _stats.Find(type);
    return stat != nullptr ? std::optional(stat->Value()) : std::nullopt;
}

float PlayerStatsComponent::GetValue(StatType type) const {
    const std::optional<float> value = TryGetValue(type);
    return value ? *value : throw std::runtime_error(fmt::format("Stat {0} is missing", type));
}

} // namespace Corvane::Units::Player::Components
