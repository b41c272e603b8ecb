/*
 * Fills the catalogue from the data files and ties the models together with plain pointers. The
 * constructor's order matters: behaviours and boarding rewards come before the enemies, because
 * LoadEnemy checks its rows against them, and the pursuers come last, because their tiers look
 * enemies up through Require. The models live in deques or behind unique_ptr, so the pointers stay
 * good while more rows are added. A bad value is reported through Fail on the row or JSON value it
 * came from.
 */
#include "Content/Enemies/UnitCatalogue.h"

#include "Content/Enemies/EnemyTemplate.h"
#include "Content/Ships/ShipCatalogue.h"
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Core/CsvTable.h"
#include "Engine/Core/JsonReader.h"
#include "Engine/Core/Strings.h"
#include "Scripts/Attachments/AttachmentsController.h"
#include "Scripts/Ship/Components/ShipSelector.h"
#include "Scripts/Units/Enemies/EnemyController.h"

namespace Content {

using namespace Engine;
using namespace Corvane;
using namespace Corvane::Units::Data;
using Ship::ShipSideType;
using Weapon::Data::CannonModel;

namespace {

constexpr int PooledEnemies = 32; ///< About as many as a sea holds; more are made when they are needed.

// For columns where zero is as wrong as a negative number: 0 and -1 both fail, while 0.5 is
// returned as it stands.
float GetPositive(const CsvRow& row, std::string_view column) {
    const auto value = row.Get<float>(column);
    if (value <= 0.0f) {
        row.Fail(column, "expected a number above 0");
    }
    return value;
}

/// The row parser passes over names that it cannot find, so they are checked first.
template <class Find>
void CheckName(const CsvRow& row, std::string_view column, Find find) {
    const auto name = row.Get<std::string>(column);
    // Only null matters here, so find may return a pointer to any type. That lets one check serve
    // ships, behaviours and reward tables, each with its own lookup.
    if (find(name) == nullptr) {
        row.Fail(column, fmt::format("there is nothing called \"{}\"", name));
    }
}

// Whatever is neither front nor back reads "side guns", so the sides of a ship share one cell and
// get the same list.
std::string_view GunColumn(ShipSideType side) {
    return side == ShipSideType::Front ? "bow guns" : (side == ShipSideType::Back ? "stern guns" : "side guns");
}

/// Gives the model an entry for every mount spot of its ship, and for nothing else. A side's list repeats along it.
void Arm(AIUnitModel& model, const CsvRow& row) {
    // The spots come from the ship prefab's prototype, so no ship has to be spawned to learn them,
    // and the search covers inactive objects too. The model's shipModel must already be set, which
    // is why LoadEnemy arms it after ParseData.
    for (const auto& [side, mounts] : model.shipModel->GetPrefab()
                                          .Prototype()
                                          .GetComponentInChildren<Attachments::AttachmentsController>(Inactive::Include)
                                          ->attachments) {
        const std::vector<const CannonModel*> guns = PerRun<WeaponCatalogue>().RequireList(row, GunColumn(side));
        // A list longer than the row of spots would lose its last guns without a word, so it is an
        // error. A shorter one is fine, as it repeats.
        if (guns.size() > mounts->spots.size()) {
            row.Fail(GunColumn(side), fmt::format("the ship has only {} spots there", mounts->spots.size()));
        }
        SideWeapons& weapons = model.sideWeapons.emplace_back(SideWeapons{.side = side});
        for (size_t index = 0; index < mounts->spots.size(); ++index) {
            // With five spots and the guns A and B, the indices 0 to 4 give A, B, A, B, A. The
            // entry is keyed by the spot's id, but the order of the spots decides which gun it
            // gets.
            weapons.weapons[mounts->spots[index].id] = guns[index % guns.size()];
        }
    }
}

// The type has to be settled when the model is created: a row with a "boss id" becomes a
// BossUnitModel, and the boss waters in Zones.cpp recognise a boss by that type alone.
std::unique_ptr<AIUnitModel> MakeModel(const CsvRow& row) {
    if (!row.Has("boss id")) {
        return std::make_unique<AIUnitModel>();
    }
    auto boss = std::make_unique<BossUnitModel>();
    boss->bossID = row.Get<std::string>("boss id");
    row.Read("combat cooldown", boss->outOfCombatCooldown);
    return boss;
}

// Takes the plain numbers of a row. Names of ships, behaviours and rewards are not handled here;
// they are left to ParseData, which LoadEnemy calls next.
void ReadNumbers(AIUnitModel& model, const CsvRow& row) {
    model.level = row.Get<int>("level");
    model.healthMultiplier = GetPositive(row, "health multiplier");
    model.speedMultiplier = GetPositive(row, "speed multiplier");
    model.detectionRadius = GetPositive(row, "detection radius");
    row.Read("cannon levels", model.weaponsLevel);
    row.Read("crew multiplier", model.crewMultiplier);
    row.Read("ram multiplier", model.ramMultiplier);
    row.Read("armor", model.armor);
    row.Read("fire prediction", model.firePrediction);
    for (const char* const column : {"coins", "gems"}) {
        // Coins and gems are only checked here, not stored. A row without them counts as 0 and
        // passes, and -5 fails.
        if (row.GetOr(column, 0) < 0) {
            row.Fail(column, "expected 0 or more");
        }
    }
}

} // namespace

UnitCatalogue::UnitCatalogue() {
    enemyPool.name = "EnemyPool";
    // The builder captures this and hands on enemyPool by reference, so the catalogue must stay
    // where it is for as long as the template can still build an enemy.
    enemyPool.pools.emplace_back(
        Template<PoolingSystem::PoolableObject>(
            "Enemy", [this](GameObject& object) -> auto& { return BuildEnemy(object, enemyPool); }),
        PooledEnemies);

    LoadBehaviors();
    boardingDropMap.name = "BoardingDropMap";
    for (const CsvRow& row : CsvTable::Load("Tables/BoardingRewards.csv")) {
        LoadBoardingRewards(row);
    }
    for (const CsvRow& row : CsvTable::Load("Tables/Enemies.csv")) {
        LoadEnemy(row);
    }
    LoadPursuers();
}

const AIUnitModel& UnitCatalogue::Require(const JsonReader& id) const {
    const AIUnitModel* const model = Find(id.As<std::string>());
    if (model == nullptr) {
        // Fail throws, so the null pointer never gets as far as the dereference below.
        id.Fail(fmt::format("there is no enemy called \"{}\"", id.As<std::string>()));
    }
    return *model;
}

void UnitCatalogue::LoadBehaviors() {
    behaviors.name = "Behaviors";
    const JsonReader all = JsonReader::Load("Data/Behaviors.json");
    for (const std::string& name : all.Keys()) {
        const JsonReader data = all[name];
        // The address of this element goes into behaviors.models below. A deque keeps its elements
        // in place when it grows at the end; a vector would leave the earlier pointers dangling.
        BehaviorModel& model = _behaviors.emplace_back();
        model.name = name;
        // An entry has to give these two. The tuning values after them go through Read and are
        // optional.
        model.behavior = data.Get<BehaviorType>("behavior");
        model.defaultState = data.Get<DefaultState>("defaultState");
        data.Read("fireOnOccasion", model.fireOnOccasion);
        data.Read("rerouteOnObstacle", model.rerouteOnObstacle);
        data.Read("minRamRetreatDistance", model.minRamRetreatDistance);
        data.Read("directRamChargeDistance", model.directRamChargeDistance);
        data.Read("ramRepathInterval", model.ramRepathInterval);
        data.Read("ramChargeTriggerDistance", model.ramChargeTriggerDistance);
        data.Read("ramAbortDistance", model.ramAbortDistance);
        data.Read("ramChargeAngularSpeedMultiplier", model.ramChargeAngularSpeedMultiplier);
        data.Read("boardingDriveDistance", model.boardingDriveDistance);
        data.Read("boardingAttachmentDistance", model.boardingAttachmentDistance);
        data.Read("boardingRopeLengthMultiplier", model.boardingRopeLengthMultiplier);
        data.Read("boardingTowResistance", model.boardingTowResistance);
        data.Read("hideDistance", model.hideDistance);
        data.Read("hideRepathInterval", model.hideRepathInterval);
        behaviors.models.push_back(&model);
    }
}

// One row is one reward. Rows that follow each other under the same table name are gathered into
// one entry, so only the last entry is ever open for more.
void UnitCatalogue::LoadBoardingRewards(const CsvRow& row) {
    const auto table = row.Get<std::string>("table");
    if (_rewards.empty() || _rewards.back().name != table) {
        // Rows named A, A, B make two tables. Another A after that differs from the last table, B,
        // but is already in the map, so it fails instead of starting a second A.
        if (boardingDropMap.GetByName(table) != nullptr) {
            row.Fail("table", "the rows of one table must follow each other");
        }
        _rewards.emplace_back().name = table;
        boardingDropMap.rewards.push_back(&_rewards.back());
    }

    const auto probability = row.Get<float>("probability");
    if (probability < 0.0f || probability > 1.0f) {
        row.Fail("probability", "expected a number from 0 to 1");
    }
    const int count = row.Get<int>("count");
    // The type is tried as a blueprint first, and anything that is not one is read as a currency.
    // A name that was both would therefore count as a blueprint.
    if (const auto blueprint = ParseEnum<Economy::WeaponBlueprintType>(row.Get<std::string>("type"))) {
        _rewards.back().blueprintRewards.push_back({*blueprint, probability, count});
    } else {
        _rewards.back().currencyRewards.push_back({row.Get<Economy::CurrencyType>("type"), probability, count});
    }
}

void UnitCatalogue::LoadEnemy(const CsvRow& row) {
    const ShipCatalogue& ships = PerRun<ShipCatalogue>();
    // Find searches the enemies finished so far, so a repeated id is caught at its second row,
    // before a model is made for it.
    if (Find(row.Get<std::string>("id")) != nullptr) {
        row.Fail("id", "an earlier row has the same id");
    }
    CheckName(row, "model", [&](const std::string& id) { return ships.Find(id); });
    CheckName(row, "behaviour", [this](const std::string& name) { return behaviors.GetByName(name); });
    // An enemy may go without boarding loot, so the name is checked only when the row has one.
    if (row.Has("Boarding reward")) {
        CheckName(row, "Boarding reward", [this](const std::string& name) { return boardingDropMap.GetByName(name); });
    }

    // The vector may move its unique_ptrs as it grows, but the model itself stays put, so this
    // reference and the pointer in enemies remain valid.
    AIUnitModel& model = *_enemies.emplace_back(MakeModel(row));
    model.name = model.id = row.Get<std::string>("id");
    model.inputType = Strategies::Input::InputType::AISailing;
    // The maps are set before ParseData, so that the parser has something to look the row's names
    // up in.
    model.shipModelsMap = &ships.models;
    model.behaviorsSettings = &behaviors;
    model.boardingDropMap = &boardingDropMap;
    ReadNumbers(model, row);
    model.ParseData(row);
    // This needs the ship model, so it has to follow ParseData. A boss shows the boss marker
    // instead of its ship's icon.
    model.icon = row.Has("boss id") ? Sprite("Markers/Boss") : model.shipModel->icon;
    Arm(model, row);
    // Listed last, so that Find cannot return a model that is only half filled.
    enemies.push_back(&model);
}

void UnitCatalogue::LoadPursuers() {
    const JsonReader data = JsonReader::Load("Data/Pursuers.json");
    pursuers.name = "PursuerSpawnConfig";
    pursuers.enemyPool = &enemyPool;
    data.Read("faction", pursuers.faction);
    data.Read("initialDelay", pursuers.initialDelay);
    data.Read("spawnInterval", pursuers.spawnInterval);
    data.Read("offscreenMargin", pursuers.offscreenMargin);
    data.Read("maxAlivePursuers", pursuers.maxAlivePursuers);
    for (const JsonReader& tier : data["tiers"].Items()) {
        // The tier points at the catalogue's own model, and an unknown enemy fails at its place in
        // the file. Tiers keep the order in which the file lists them.
        pursuers.tiers.push_back({tier.Get<int>("minOreAmount"), &Require(tier["enemy"])});
    }
}

} // namespace Content
