/*
 * Fills an upgrade from a table row whose "Upgrade" cell matches the column name of an effect's
 * stat.
 */
#include "Scripts/StatsSystem/Data/StatUpgradeConfig.h"

namespace StatsSystem::Data {

using namespace Engine;

std::string_view StatUpgradeConfig::ColumnName(StatType stat) {
    switch (stat) {
    case StatType::Health:
        return "Hull";
    case StatType::Speed:
        return "Speed";
    case StatType::AngularSpeed:
        return "Mobility";
    case StatType::Capacity:
        return "Capacity";
    case StatType::CrewPower:
        return "Crew Power";
    case StatType::Repair:
        return "Repair";
    default:
        return {};
    }
}

void StatUpgradeConfig::ParseData(const CsvRow& row) {
    for (StatUpgradeEffect& effect : effects) {
        if (!row.Has("Upgrade") || row.Get<std::string>("Upgrade") != ColumnName(effect.statType)) {
            continue;
        }
        const float bonus = row.Get<float>("Bonus");
        // The table gives a percent bonus as a fraction, while the effect counts whole percents: a
        // cell of 0.05 becomes 5.
        effect.SetValue(effect.Mode() == UpgradeMode::Percent ? bonus * 100.0f : bonus);
        // Price and level limit belong to the whole upgrade; a row that matches no effect leaves
        // them as they were.
        basePrice = static_cast<float>(row.Get<int>("Basic price"));
        maxLevel = row.Get<int>("Max level");
        priceStep = row.Get<float>("Price increase");
    }
}

} // namespace StatsSystem::Data
