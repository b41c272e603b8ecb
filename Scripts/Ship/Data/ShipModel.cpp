#include "Scripts/Ship/Data/ShipModel.h"

#include "Scripts/StatsSystem/Data/StatUpgradeConfig.h"

namespace Corvane::Ship::Data {

using namespace Engine;
using namespace StatsSystem::Data;

void ShipModel::ParseData(const CsvRow& row) {
    for (const StatType stat : EnumValues<StatType>) {
        const std::string_view column =
            stat == StatType::RamDamage ? "Ram damage" : StatUpgradeConfig::ColumnName(stat);
        if (const std::optional<float> value = SheetParser::TryParseProperty<float>(row, column)) {
            baseStats[stat] = *value;
        }
    }
}

} // namespace Corvane::Ship::Data
