/*
 * Looks up a forge upgrade by type and works out the price and total effect of a level. Each query
 * goes through GetUpgradeEntry, and ApplyUpgrade builds on GetLevel.
 */
#include "Scripts/Structures/Smithing/Data/ForgeUpgradesConfig.h"

namespace Corvane::Structures::Smithing::Data {

using namespace Engine;

const ForgeUpgradesConfig::UpgradeEntry* ForgeUpgradesConfig::GetUpgradeEntry(ForgeUpgrade type) const {
    const auto found = std::ranges::find(upgrades, type, &UpgradeEntry::upgradeType);
    // Points into the upgrades vector, so it is good only until that changes. The first of two
    // entries with one type wins.
    return found != upgrades.end() ? &*found : nullptr;
}

Sprite ForgeUpgradesConfig::GetIcon(ForgeUpgrade type) const {
    const UpgradeEntry* const entry = GetUpgradeEntry(type);
    return entry != nullptr ? entry->icon : Sprite();
}

std::optional<ForgeUpgradesConfig::UpgradeLevelStats> ForgeUpgradesConfig::GetLevel(ForgeUpgrade type,
                                                                                    int level) const {
    const UpgradeEntry* const entry = GetUpgradeEntry(type);
    // Level 0 is valid and has a value of 0, so applying it changes nothing.
    if (entry == nullptr || level < 0 || level > entry->maxLevel) {
        return std::nullopt;
    }
    return UpgradeLevelStats{level, PriceOfLevel(entry->prices, level),
                             entry->valuePerLevel * static_cast<float>(level), entry->mode};
}

float ForgeUpgradesConfig::ApplyUpgrade(ForgeUpgrade type, int level, float baseValue) const {
    const std::optional<UpgradeLevelStats> stats = GetLevel(type, level);
    if (!stats) {
        return baseValue;
    }
    // At 2.5 per level, level 4 has a value of 10: a base of 200 becomes 220 in percent mode and
    // 210 in flat mode.
    return stats->mode == UpgradeMode::Percent ? baseValue * (1.0f + stats->value / 100.0f) : baseValue + stats->value;
}

} // namespace Corvane::Structures::Smithing::Data
