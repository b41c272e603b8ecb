/*
 * Passes requests for a ship on to the pool under the model's own type key, and fills the base
 * stats from a sheet row.
 */
#include "Scripts/Ship/Data/ShipModel.h"

#include "Scripts/PoolingSystem/ShipsPool.h"
#include "Scripts/Ship/Components/ShipSelector.h"
#include "Scripts/StatsSystem/Data/StatUpgradeConfig.h"

namespace Corvane::Ship::Data {

using namespace Engine;
using namespace StatsSystem::Data;

Template<PoolingSystem::PoolableObject> ShipModel::GetPrefab() const {
    return pool != nullptr ? pool->GetPrefab(GetShipType()) : Template<PoolingSystem::PoolableObject>();
}

Ref<Components::ShipSelector> ShipModel::GetShip() const {
    return pool != nullptr ? pool->GetFromPool<Components::ShipSelector>(GetShipType()) : nullptr;
}

// The key comes from this model, so a ship must go back through a model of the kind it was taken
// from.
void ShipModel::ReturnShip(Components::ShipSelector& ship) const {
    if (pool != nullptr) {
        pool->ReturnToPool(ship, GetShipType());
    }
}

void ShipModel::ParseData(const CsvRow& row) {
    for (const StatType stat : EnumValues<StatType>) {
        const std::string_view column =
            stat == StatType::RamDamage ? "Ram damage" : StatUpgradeConfig::ColumnName(stat);
        // A stat whose column gives no value keeps the one it had.
        if (const std::optional<float> value = SheetParser::TryParseProperty<float>(row, column)) {
            baseStats[stat] = *value;
        }
    }
}

} // namespace Corvane::Ship::Data
