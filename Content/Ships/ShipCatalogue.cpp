/*
 * Builds a model for each row of the ship table, joined to the hull row of the same class, and
 * registers a prefab for it in the pool. Ships load first and upgrades second, since an upgrade is
 * hung on a model already found by its id. Numbers are checked as they are read, and a bad row is
 * reported through Fail, which the code counts on not to return. The catalogue owns the models and
 * upgrades; the lists hold plain pointers to them.
 */
#include "Content/Ships/ShipCatalogue.h"

#include "Content/Kit/Theme.h"
#include "Content/Maps/CameraCatalogue.h"
#include "Content/Ships/ShipTemplate.h"
#include "Engine/Core/Strings.h"
#include "Engine/Render/Model.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Ship/Components/ShipSelector.h"
#include "Scripts/Ship/Data/PlayerShipModel.h"

namespace Content {

using namespace Engine;
using namespace Corvane::Ship::Data;
using namespace StatsSystem::Data;

namespace {

// A health bar stands clear of the sails, in canvas units.
constexpr float BarClearance = 120.0f;
constexpr float BarRisePerLength = 7.0f;
// The player's hangs just under the hull as the nearest camera shows it lying lengthwise on the screen.
constexpr float BarClearanceBelow = 75.0f;
constexpr float BarDropPerLength = 4.8f;
// How far an enemy's bar with its loot reaches above its middle, and a bar with its crew below it.
constexpr float BarReachUp = 110.0f;
constexpr float BarReachDown = 45.0f;
constexpr float BoardingButtonHalf = 100.0f;
constexpr float BoardingRingHalf = 80.0f;
// The top of the word over a boardable ship as the nearest camera shows it: the boarding button stands above it too.
constexpr float BoardableWordTop = 500.0f;

enum class Family { Player, Pirate, Civil, Gold, Boarder, Ram };

constexpr float SectorMinDistance = 2.0f;

float Positive(const CsvRow& row, std::string_view column) {
    const float value = row.Get<float>(column);
    if (value <= 0.0f) {
        row.Fail(column, "expected a number above 0");
    }
    return value;
}

// Joins the tables on class alone, so ships of different families share one hull row. The
// dereference at the end relies on Fail not returning.
const CsvRow& HullOf(const CsvRow& ship, const CsvTable& hulls) {
    const auto hull = std::ranges::find(hulls, ship.Get<ShipType>("class"),
                                        [](const CsvRow& row) { return row.Get<ShipType>("class"); });
    if (hull == hulls.end()) {
        ship.Fail("class", "Tables/Hulls.csv has no such class");
    }
    return *hull;
}

// Kind is the family's own type of class, read from the same cell that HullOf reads as a ShipType,
// so the cell has to name a value of both.
template <class Model, class Kind>
std::unique_ptr<ShipModel> AddKind(PoolingSystem::MappedPool<Kind>& pool, const CsvRow& row, const ShipPlan& plan) {
    auto model = std::make_unique<Model>();
    model->type = row.Get<Kind>("class");
    pool.SetPrefab(model->type, ShipTemplate(plan));
    return model;
}

// The family picks the model type and the part of the pool, while the hull gives the prefab its
// size. Ram leaves the switch by a break so that the function ends in a return.
std::unique_ptr<ShipModel> AddKind(PoolingSystem::ShipsPool& pool, const CsvRow& row, const CsvRow& hull) {
    const Family family = row.Get<Family>("family");
    const ShipPlan plan{fmt::format("Ship_{}_{}", family, row.Get<ShipType>("class")), Positive(row, "mass"),
                        Positive(hull, "length"), Positive(hull, "half beam")};
    switch (family) {
    case Family::Player:
        return AddKind<PlayerShipModel>(pool.playerShips, row, plan);
    case Family::Pirate:
        return AddKind<PirateShipModel>(pool.pirateShips, row, plan);
    case Family::Civil:
        return AddKind<CivilShipModel>(pool.civilShips, row, plan);
    case Family::Gold:
        return AddKind<GoldShipModel>(pool.goldShips, row, plan);
    case Family::Boarder:
        return AddKind<BoarderShipModel>(pool.boarderShips, row, plan);
    case Family::Ram:
        break;
    }
    return AddKind<RamShipModel>(pool.ramShips, row, plan);
}

/// The models' own parsing skips a wrong cell without a word.
void CheckStats(const CsvRow& row, bool isPlayers) {
    // These reads are made only for the errors they raise, and the values are dropped. A player's
    // ship has its capacity read twice, since 0 is accepted for the others.
    for (const char* column : {"Hull", "Speed", "Mobility"}) {
        Positive(row, column);
    }
    for (const char* column : {"Capacity", "Repair", "Ram damage", "Crew Power"}) {
        row.GetOr(column, 0.0f);
    }
    if (isPlayers) {
        Positive(row, "Capacity");
        for (const char* column : {"min level", "max level", "price"}) {
            row.Get<int>(column);
        }
    }
}

// Needs the ship's mass and type to be set already: the drift is multiplied by the mass, and the
// type decides whether the bar goes above or below.
void ReadHull(ShipModel& ship, const CsvRow& hull) {
    ship.baseStats[StatType::UpwindAngle] = hull.Get<float>("upwind angle");
    ship.idealSteeringSpeed = Positive(hull, "steering speed");
    ship.minSpeedMultiplier = Positive(hull, "rudder at rest");
    ship.windResponseSpeed = Positive(hull, "wind response");
    ship.windDriftStrength = hull.Get<float>("drift") * ship.mass;

    const CameraCatalogue& camera = PerRun<CameraCatalogue>();
    ship.baseCameraOffset = camera.OffsetAt(Positive(hull, "camera distance"));
    ship.maxCameraOffset = camera.OffsetAt(Positive(hull, "far camera distance"));
    ship.speedForMaDistance = Positive(hull, "far camera speed");

    // The player's bar hangs below the ship, so that both crews can be read in a boarding.
    const bool isPlayers = ship.GetShipType().As<PlayerShipType>().has_value();
    const float length = Positive(hull, "length");
    // For a length of 20 an enemy's bar sits at 120 + 7 * 20 = 260 and the player's at -(75 + 4.8
    // * 20) = -171.
    ship.hpBarOffset.y =
        isPlayers ? -(BarClearanceBelow + BarDropPerLength * length) : BarClearance + BarRisePerLength * length;
    // Whichever reaches higher sets the base: at a length of 20 the bar's 260 + 110 = 370 loses to
    // the word's 500. An enemy's bar wins only past a length of about 38.6, and the player's,
    // lying below 0, never does.
    ship.boardingButtonOffset.y =
        std::max(ship.hpBarOffset.y + BarReachUp, BoardableWordTop) + Kit::Gap + BoardingButtonHalf;
    ship.boardingRingOffset.y = ship.hpBarOffset.y - BarReachDown - Kit::Gap - BoardingRingHalf;

    // The sector is what limits a shot, and enemies should not open fire from far beyond the screen.
    ship.attackSector = {SectorMinDistance, Positive(hull, isPlayers ? "sector reach" : "enemy sector reach"),
                         Curve::Linear({{0.0f, Positive(hull, "sector near")}, {1.0f, Positive(hull, "sector far")}})};
}

StatType UpgradedStat(const CsvRow& row) {
    const std::string name = row.Get<std::string>("Upgrade");
    // Looks the stat up by its column name. An empty cell is turned away separately because it
    // would match a stat whose column name is empty.
    const auto stat = std::ranges::find(EnumValues<StatType>, name, StatUpgradeConfig::ColumnName);
    if (name.empty() || stat == EnumValues<StatType>.end()) {
        row.Fail("Upgrade", fmt::format("\"{}\" is no stat that can be upgraded", name));
    }
    return *stat;
}

} // namespace

ShipCatalogue::ShipCatalogue()
    : ShipCatalogue(CsvTable::Load("Tables/Ships.csv"), CsvTable::Load("Tables/ShipUpgrades.csv")) {}

ShipCatalogue::ShipCatalogue(const CsvTable& ships, const CsvTable& upgrades) {
    const CsvTable hulls = CsvTable::Load("Tables/Hulls.csv");
    for (const CsvRow& row : ships) {
        LoadShip(row, HullOf(row, hulls));
    }
    for (const CsvRow& row : upgrades) {
        LoadUpgrade(row);
    }
    // Names are matched by a part of them, so "pirate_brig" must come before "pirate_brigantine".
    std::ranges::stable_sort(models.ships, {}, [](const ShipModel* ship) { return ship->name.size(); });
}

const ShipModel* ShipCatalogue::Find(std::string_view id) const {
    const auto ship = std::ranges::find(_ships, id, &ShipModel::id);
    return ship != _ships.end() ? ship->get() : nullptr;
}

void ShipCatalogue::LoadShip(const CsvRow& row, const CsvRow& hull) {
    const std::string id = row.Get<std::string>("id");
    // Runs before AddKind touches the pool or the list, so a repeated id leaves both as they were.
    if (Find(id) != nullptr) {
        row.Fail("id", fmt::format("\"{}\" is used twice", id));
    }
    const bool isPlayers = row.Get<Family>("family") == Family::Player;
    CheckStats(row, isPlayers);
    longestHull = std::max(longestHull, Positive(hull, "length"));

    // Each model has its own allocation, so this reference and the pointers in the lists survive
    // the growth of _ships.
    ShipModel& ship = *_ships.emplace_back(AddKind(pool, row, hull));
    ship.name = id;
    ship.id = id;
    ship.icon = Sprite(Sprite::Exists("Ships/" + id) ? "Ships/" + id : "Port/Ship");
    ship.title = row.Get<std::string>("title");
    ship.mass = row.Get<float>("mass");
    // The model keeps the address of a member, so the catalogue has to stay where it was built.
    ship.pool = &pool;
    row.Read("currency", ship.currency);
    ship.ParseData(row);
    ReadHull(ship, hull);

    models.ships.push_back(&ship);
    if (isPlayers) {
        playerShips.push_back(&ship);
    }
}

void ShipCatalogue::LoadUpgrade(const CsvRow& row) {
    const std::string shipID = row.Get<std::string>("id");
    const auto ship = std::ranges::find(_ships, shipID, &ShipModel::id);
    if (ship == _ships.end()) {
        row.Fail("id", fmt::format("there is no ship \"{}\"", shipID));
    }
    const StatType stat = UpgradedStat(row);

    // A deque does not move its elements when it grows at the end, so the pointers that ships hold
    // to earlier upgrades stay valid.
    StatUpgradeConfig& upgrade = _upgrades.emplace_back();
    upgrade.name = fmt::format("{}_{}", shipID, stat);
    upgrade.SetShipID(shipID);
    upgrade.icon = Sprite(fmt::format("Stats/{}", stat));
    upgrade.title = "upgrade_" + Strings::ToLowerAscii(EnumName(stat));
    upgrade.description = upgrade.title + "_description";
    upgrade.effects.emplace_back(stat, UpgradeMode::Percent);
    upgrade.ParseData(row);
    (*ship)->upgrades.push_back(&upgrade);
}

} // namespace Content
