/*
 * Works out a player ship's level from the upgrades bought for it, and reads its level range and
 * price from a sheet row.
 */
#include "Scripts/Ship/Data/PlayerShipModel.h"

#include "Scripts/Saves/ShipSaveData.h"
#include "Scripts/StatsSystem/Data/StatUpgradeConfig.h"

namespace Corvane::Ship::Data {

using namespace Engine;

// The share of upgrade levels bought is spread over the level range. With levels 2 to 8 and 4 of
// 10 bought, 4 * 6 / 10 = 2.4 rounds to 2, which gives level 4. A ship with no upgrade levels to
// buy stays at minLevel, which also avoids a division by zero.
int PlayerShipModel::GetLevel(const Saves::ShipSaveData& shipSave) const {
    float bought = 0.0f;
    float available = 0.0f;
    for (const StatsSystem::Data::StatUpgradeConfig* upgrade : upgrades) {
        available += static_cast<float>(upgrade->maxLevel);
        for (const StatsSystem::Data::StatUpgradeEffect& effect : upgrade->effects) {
            bought += static_cast<float>(shipSave.GetStatLevel(effect.statType));
        }
    }
    const auto span = static_cast<float>(maxLevel - minLevel);
    return available == 0.0f ? minLevel
                             : Math::TruncateToInt(minLevel + double{Math::Round(bought * span / available)});
}

void PlayerShipModel::ParseData(const CsvRow& row) {
    SheetParser::SetProperty(row, "min level", minLevel);
    SheetParser::SetProperty(row, "max level", maxLevel);
    SheetParser::SetProperty(row, "price", price);
    ShipModel::ParseData(row);
}

} // namespace Corvane::Ship::Data
