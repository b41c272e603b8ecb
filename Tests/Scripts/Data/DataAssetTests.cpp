/*
 * Builds models and settings by hand, hands some of them rows of small CSV tables, and checks what
 * they derive: prices, bonuses, levels, ranges and display texts. A parsed model picks out the row
 * or cells that concern it and leaves its state alone otherwise, so several tests feed it a wrong
 * row as well as the right one. Where a model leans on another object, the test links the two by
 * plain pointers, and both live on the test's stack until it ends.
 */
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Saves/ShipSaveData.h"
#include "Scripts/Ship/Data/PlayerShipModel.h"
#include "Scripts/Ship/Data/ShipModelsMap.h"
#include "Scripts/StatsSystem/Data/StatUpgradeConfig.h"
#include "Scripts/StatsSystem/StatCalculator.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Data/BehaviorsSettings.h"
#include "Scripts/Weapon/Data/MortarCannonModel.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

using namespace Engine;
using namespace Corvane::Ship::Data;
using namespace Corvane::Units::Data;
using namespace Corvane::Weapon::Data;
using namespace StatsSystem::Data;
using namespace StatsSystem::StatCalculator;

namespace {

using DataAssets = EngineTest;

// Prices start at the basic price for level 1 and rise by the increase for each further level.
// Level 2 costs 10 + 0.5 = 10.5 and level 4 costs 10 + 1.5 = 11.5; rounding halves to even gives
// 10 and 12, where rounding halves up would give 11 for the first.
TEST_F(DataAssets, AStatUpgradeIsReadFromItsRowAndPricedWithHalvesToEven) {
    const CsvTable table = CsvTable::Parse(
        "Upgrade,Bonus,Basic price,Max level,Price increase\nHull,9,9,9,9\nSpeed,0.05,10,6,0.5", "Upgrades");
    StatUpgradeConfig speed;
    speed.effects.emplace_back(StatType::Speed, UpgradeMode::Percent);
    speed.ParseData(table[1]);
    // The Hull row comes second on purpose: if the config took a row of another stat, its nines
    // would replace the values just read.
    speed.ParseData(table[0]);

    // Three levels of 5% make 15%, so 200 becomes 230.
    EXPECT_FLOAT_EQ(Calculate(200.0f, 3, *speed.PrimaryEffect()), 230.0f);
    EXPECT_EQ(CalculatePrice(2, speed), 10);
    EXPECT_EQ(CalculatePrice(4, speed), 12);
    EXPECT_EQ(FormatUpgradeStep(*speed.PrimaryEffect()), "+5%");
    // A percent upgrade shows 100 plus the bonus and leaves the base of 10 out; a flat one shows
    // the sum, 10 + 2.5.
    EXPECT_EQ(FormatUpgradeValue(10.0f, 15.0f, UpgradeMode::Percent), "115%");
    EXPECT_EQ(FormatUpgradeValue(10.0f, 2.5f, UpgradeMode::Flat), "12.5");
}

TEST_F(DataAssets, ThePlayersLevelFollowsTheShareOfUpgradesBought) {
    StatUpgradeConfig hull;
    hull.effects.emplace_back(StatType::Health, UpgradeMode::Flat);
    PlayerShipModel ship;
    ship.upgrades = {&hull};
    ship.minLevel = 3;
    ship.maxLevel = 9;
    Corvane::Saves::ShipSaveData save;
    save.SetStatLevel(StatType::Health, 3);

    // The range from 3 to 9 spans 6 levels. Three quarters of it is 4.5, which rounds to 4, and 3
    // + 4 = 7.
    EXPECT_EQ(ship.GetLevel(save), 7) << "4.5 levels round to 4";
    // With nothing to buy there is no share to divide by, so the level falls back to the minimum.
    hull.maxLevel = 0;
    EXPECT_EQ(ship.GetLevel(save), 3);
}

TEST_F(DataAssets, AWeaponTakesItsLevelsFromItsOwnRow) {
    const CsvTable table = CsvTable::Parse(
        R"(weapon,damage,max level,"base price, coins","price increase, flat",damage bonus,fire damage bonus
fire_3,"10,5",3,100,50,2,0
Fire_4,99,9,9,9,9,9)",
        "Weapons");
    // The row is found by the weapon's type without regard to case, and quoted cells may hold
    // commas. The Fire_4 row follows so that a model taking any row would end up with its nines.
    FireCannonModel cannon;
    cannon.type = FireCannonType::Fire_3;
    for (const CsvRow& row : table) {
        cannon.ParseData(row);
    }

    const WeaponUpgradeConfig& levels = cannon.UpgradeConfig();
    ASSERT_EQ(levels.MaxLevel(), 3);
    // Levels are looked up by their own number: the third costs 100 + 2 * 50.
    EXPECT_EQ(levels[3]->price, 200);
    EXPECT_EQ(levels.GetStatValue(1.0f, 0, WeaponStatType::Damage), 1.0f);
    EXPECT_EQ(levels.GetStatValue(1.0f, 8, WeaponStatType::Damage), 16.5f) << "a loan can lift it past its last level";
    EXPECT_EQ(levels.GetStatValue(1.0f, 3, WeaponStatType::FireDamage), 1.0f);
}

// The decorator holds two models and picks one when it is asked, so a setting that changes after
// the first read takes effect with no further call. The first radius, 15, is the flat model's
// default.
TEST_F(DataAssets, AMortarFollowsTheRemoteSettingAtEveryRead) {
    Corvane::Game::GameSettings settings;
    MortarCannonModel flat;
    MortarCannonModel lobbed;
    lobbed.aoeRadius = 20.0f;
    lobbed.EditTraits().title = "lobbed";
    MortarModelDecorator mortar;
    mortar.gameSettings = &settings;
    mortar.noChangesModel = &flat;
    mortar.highTrajectoryModel = &lobbed;

    EXPECT_EQ(mortar.AoeRadius(), 15.0f);
    settings.mortarsType = Corvane::Game::MortarsType::Linear;
    EXPECT_EQ(mortar.AoeRadius(), 20.0f);
    EXPECT_EQ(mortar.Title(), "lobbed");
    EXPECT_EQ(mortar.GetBallisticMode(), Corvane::Helpers::BallisticMode::High);
}

TEST_F(DataAssets, AnEnemyRowStopsAtANameThatIsNotFound) {
    RamShipModel ship;
    ship.name = "Ram Brigantine";
    ship.type = RamShipType::Brigantine;
    Corvane::ShipModelsMap ships;
    ships.name = "Ships";
    ships.ships = {&ship};
    BehaviorModel rammer;
    rammer.name = "Rammer";
    BehaviorsSettings behaviors;
    behaviors.models = {&rammer};
    AIUnitModel enemy;
    enemy.name = "Bull";
    enemy.shipModelsMap = &ships;
    enemy.behaviorsSettings = &behaviors;
    const CsvTable table = CsvTable::Parse("coins,model,behaviour\n120,raft,Rammer\n,ram brig,Rammer", "Units");

    // Cells are applied in order, so the coins are already stored when the unknown model ends the
    // reading, and the behaviour after it stays unset.
    enemy.ParseData(table[0]);
    EXPECT_EQ(log.TakeErrors("[Bull] Ship model 'raft' not found in Ships."), 1u);
    EXPECT_EQ(enemy.behaviorModel, nullptr);
    // Part of a name in lower case is enough to find the Ram Brigantine. The empty coins cell
    // changes nothing, so the 120 checked below is still the one from the first row.
    enemy.ParseData(table[1]);
    EXPECT_EQ(enemy.behaviorModel, &rammer);
    EXPECT_EQ(enemy.shipModel->ShipClass(), ShipType::Brigantine);
    EXPECT_EQ(enemy.dropMap.At(Corvane::Economy::CurrencyType::Coins), 120);
}

TEST_F(DataAssets, TheSectorNarrowsWithDistance) {
    // The angle runs straight between 70 at 0, 40 at 5 and 15 at 50: halfway, 2.5 gives 55 and
    // 27.5 gives 27.5. Past 50 it drops to zero at once instead of fading.
    for (const auto& [distance, angle] :
         {std::pair{0.0f, 70.0f}, {2.5f, 55.0f}, {5.0f, 40.0f}, {27.5f, 27.5f}, {50.0f, 15.0f}, {50.1f, 0.0f}}) {
        EXPECT_NEAR(AttackSector().Evaluate(distance), angle, 1e-3f) << distance;
    }
}

} // namespace

} // namespace Tests
