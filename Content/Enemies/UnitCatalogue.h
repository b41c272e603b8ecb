#pragma once

#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Data/BehaviorsSettings.h"
#include "Scripts/Units/Data/BoardingRewards.h"
#include "Scripts/Zones/Data/PursuerSpawnConfig.h"

#include <deque>
#include <memory>

namespace Engine {
class JsonReader;
}

namespace Content {

/// Every kind of enemy ship, from Tables/Enemies.csv, with the temperaments and the boarding loot that its rows name,
/// the pursuers, and the pool that all of them come from. A model's asset name is its id.
struct UnitCatalogue {
    using AIUnitModel = Corvane::Units::Data::AIUnitModel;

    /// A scene with enemies lists it in its PoolManager.
    PoolingSystem::PoolController enemyPool;
    Corvane::Units::Data::BehaviorsSettings behaviors;
    Corvane::Units::Data::BoardingDropMap boardingDropMap;
    Corvane::Zones::Data::PursuerSpawnConfig pursuers;
    std::vector<const AIUnitModel*> enemies;

    UnitCatalogue();

    /// Null for an unknown id.
    const AIUnitModel* Find(std::string_view id) const { return Engine::FindByName(enemies, id); }
    /// For an id in a data file; an unknown one throws an error that names its place.
    const AIUnitModel& Require(const Engine::JsonReader& id) const;

private:
    void LoadBehaviors();
    void LoadBoardingRewards(const Engine::CsvRow& row);
    void LoadEnemy(const Engine::CsvRow& row);
    void LoadPursuers();

    std::deque<Corvane::Units::Data::BehaviorModel> _behaviors;
    std::deque<Corvane::Units::Data::BoardingRewards> _rewards;
    std::vector<std::unique_ptr<AIUnitModel>> _enemies;
};

} // namespace Content
