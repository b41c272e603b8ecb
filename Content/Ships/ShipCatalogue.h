#pragma once

#include "Scripts/PoolingSystem/ShipsPool.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Ship/Data/ShipModelsMap.h"
#include "Scripts/StatsSystem/Data/StatUpgradeConfig.h"

#include <deque>
#include <memory>

namespace Content {

/// Every kind of ship, from Tables/Ships.csv, Tables/Hulls.csv and Tables/ShipUpgrades.csv, and the pool of their
/// objects. A model's id and its asset name are its family and class in lower case: "player_tartane", "pirate_brig",
/// "gold_shipoftheline". Reach it with `PerRun<ShipCatalogue>()`.
struct ShipCatalogue {
    /// A scene that takes ships from it lists it in its PoolManager.
    PoolingSystem::ShipsPool pool;
    Corvane::ShipModelsMap models;
    /// In shipyard order.
    std::vector<const Corvane::Ship::Data::ShipModel*> playerShips;
    /// The length of the longest hull of any kind.
    float longestHull = 0.0f;

    ShipCatalogue();
    ShipCatalogue(const Engine::CsvTable& ships, const Engine::CsvTable& upgrades);

    /// Null for an unknown id.
    const Corvane::Ship::Data::ShipModel* Find(std::string_view id) const;

private:
    void LoadShip(const Engine::CsvRow& row, const Engine::CsvRow& hull);
    void LoadUpgrade(const Engine::CsvRow& row);

    std::vector<std::unique_ptr<Corvane::Ship::Data::ShipModel>> _ships;
    std::deque<StatsSystem::Data::StatUpgradeConfig> _upgrades;
};

} // namespace Content
