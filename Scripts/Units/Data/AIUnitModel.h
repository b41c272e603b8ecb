#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/Ship/ShipSideType.h"
#include "Scripts/Units/Data/UnitModel.h"
#include "Scripts/Utils/SheetParser.h"

#include <vector>

namespace Corvane {
class ShipModelsMap;
}

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::Weapon::Data {
class CannonModel;
}

namespace Corvane::Units::Data {

class BehaviorModel;
class BehaviorsSettings;
class BoardingDropMap;
class BoardingRewards;

/// The cannons of one side of an enemy ship.
struct SideWeapons {
    Ship::ShipSideType side = Ship::ShipSideType::Left;
    Engine::OrderedMap<std::string, const Weapon::Data::CannonModel*> weapons; ///< By spot id; null leaves it empty.
};

/// A kind of enemy: a ship, a temperament, its guns and its loot. The multipliers apply to the ship's base stats.
class AIUnitModel : public UnitModel, public IArmoredModel, public SheetParser::ISheetSerializable {
public:
    const Ship::Data::ShipModel* shipModel = nullptr;
    const BehaviorModel* behaviorModel = nullptr;
    int weaponsLevel = 0;
    float healthMultiplier = 0.0f;
    float speedMultiplier = 0.0f; ///< Of speed and of turn rate.
    float crewMultiplier = 1.0f;
    float ramMultiplier = 1.0f;
    float armor = 0.0f;
    Engine::OrderedMap<Economy::CurrencyType, int> dropMap;
    int level = 0;
    const BoardingRewards* boardingRewards = nullptr;
    std::vector<SideWeapons> sideWeapons;
    std::string id;

    // Where ParseData looks up the names in a row.
    const BoardingDropMap* boardingDropMap = nullptr;
    const ShipModelsMap* shipModelsMap = nullptr;
    const BehaviorsSettings* behaviorsSettings = nullptr;
    bool ignoreParse = false;

    float Armor() const override { return armor; }
    /// The loot table of a boarding; none for a ship that cannot be boarded for loot.
    const BoardingRewards* BoardingRewardsAsset() const { return boardingRewards; }

    /// Reads the loot, the detection radius and the three names. It stops at a name that it cannot find.
    void ParseData(const Engine::CsvRow& row) override;

private:
    /// Each answers whether reading goes on.
    bool ParseBoardingRewards(const std::string& cell);
    bool ParseShipModel(const std::string& cell);
    void ParseBehavior(const std::string& cell);
};

/// An enemy whose defeat is remembered.
class BossUnitModel final : public AIUnitModel {
public:
    std::string bossID;                ///< Saves store it.
    float outOfCombatCooldown = 10.0f; ///< Seconds.
};

} // namespace Corvane::Units::Data
