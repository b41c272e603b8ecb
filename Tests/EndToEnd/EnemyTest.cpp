/*
 * Puts the player alone on a quiet sea and gives tests the means to add single foes, strike them
 * and log gunfire. SetUp loads the map, switches off its own zones and fixes the wind, so that
 * only what a test adds takes part. A foe needs a home zone first, since Spawn hands it that zone
 * and its waypoints. Hits go through the unit's own damage call with a source that names the
 * player as attacker.
 */
#include "Tests/EndToEnd/EnemyTest.h"

#include "Engine/Core/Enum.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Components/Hurtbox.h"
#include "Scripts/Interfaces/IDamageSource.h"
#include "Scripts/Ship/Components/ShipSide.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"
#include "Scripts/Weapon/Cannon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Tests {

using namespace Engine;
using namespace Corvane;

namespace {

class PlayersShot final : public Interfaces::IDamageSource {
public:
    explicit PlayersShot(Ref<Units::UnitEntity> player) : _player(player) {}

    bool IsPlayer() const override { return true; }
    Interfaces::DamageType GetDamageType() const override { return Interfaces::DamageType::Physical; }
    Ref<Units::UnitEntity> Attacker() const override { return _player; }

private:
    Ref<Units::UnitEntity> _player;
};

} // namespace

void EnemyTest::SetUp() {
    PortTest::SetUp();
    LoadEmptySea();
}

void EnemyTest::LoadEmptySea() {
    Game().Load("Map_1");
    // Switched off ahead of the two steps below, so that the zones are already inactive when those
    // run.
    for (const Ref<Zones::BaseZoneSpawner>& zone : FindAllInScene<Zones::BaseZoneSpawner>()) {
        zone->GetGameObject().SetActive(false);
    }
    Game().Step(2);
    Resolve<Corvane::Game::Wind>().SetDirection(Vector3::Forward);
    MovePlayer(OpenWater);
}

void EnemyTest::MovePlayer(Vector3 position) {
    Player().Teleport(position, Quaternion::Identity);
    Game().Wait(1.0); // For the camera.
}

float EnemyTest::DistanceToPlayer(const Enemy& enemy) {
    return Vector3::Distance(PositionOf(enemy), Player().GetTransform().Position());
}

// The members are spliced in after the name, so they must be JSON pairs without a comma at either
// end.
Zones::BaseZoneSpawner& EnemyTest::AddZone(const std::string& members) {
    return Content::AddZone(GameObject::Create("Zones"),
                            JsonReader(Json::Parse(R"({"name": "Zone", )" + members + "}", "Test"), "Test"));
}

Zones::BaseZoneSpawner& EnemyTest::AddHome(Vector3 position, const std::string& members) {
    // Only x and z are written: OpenWater gives 10 and -130. The doubled braces come out of the
    // formatting as an empty object.
    return AddZone(fmt::format(R"("position": [{}, {}], "maxAlive": 0, "factions": {{}}, "enemies": [], {})",
                               position.x, position.z, members));
}

EnemyTest::Enemy& EnemyTest::Spawn(const std::string& id, Vector3 position, Zones::BaseZoneSpawner& home, bool hasCrew,
                                   Faction faction) {
    auto& units = PerRun<Content::UnitCatalogue>();
    Enemy& enemy = *units.enemyPool.GetFromPool<Enemy>();
    enemy.Init(units.Require(JsonReader(Json(id), "Test")), faction, home.waypoints, position, Quaternion::Identity,
               home, hasCrew);
    return enemy;
}

void EnemyTest::Hit(Units::UnitEntity& unit, float damage) {
    unit.GetDamage(PlayersShot(Player().unitEntity), damage);
}

bool EnemyTest::AwaitState(const Enemy& enemy, std::string_view state, double seconds) {
    return Game().RunUntil([&] { return StateOf(enemy) == state; }, seconds);
}

// Both handlers keep a pointer to this log, so it must stay in place for as long as they can be
// called.
EnemyTest::VolleyLog::VolleyLog(Units::Player::PlayerController& player, Enemy& foe) {
    for (const auto side : EnumValues<Ship::ShipSideType>) {
        if (const auto mounted = player.fireComponent->GetSide(side)) {
            for (const auto& cannon : mounted->Cannons()) {
                cannon->OnStartReload.Add(&foe, [this](float) {
                    // Measured from the first gun of a volley: starts at 10.0, 10.3 and 10.9 count
                    // as one volley at 10.0, and one at 11.1 opens the next.
                    if (_volleys.empty() || Time::PreciseGameTime() - _volleys.back() > 1.0) {
                        _volleys.push_back(Time::PreciseGameTime());
                    }
                });
            }
        }
    }
    foe.ShipInstance()->hurtbox->OnDamaged.Add(&foe, [this](const Interfaces::IDamageSource& source, float) {
        if (source.IsPlayer()) {
            _strikes.push_back(Time::PreciseGameTime());
        }
    });
}

void EnemyTest::VolleyLog::ExpectEveryVolleyStruck() const {
    // Too few volleys end the check here, so an empty log cannot pass.
    ASSERT_GE(_volleys.size(), 3u) << "He was fired on";
    for (const double volley : _volleys) {
        // A volley at 20.0 needs a strike between 18.5 and 21.5.
        EXPECT_TRUE(std::ranges::any_of(_strikes, [volley](double strike) { return std::abs(strike - volley) < 1.5; }))
            << "The volley at " << volley << " s struck him";
    }
}

} // namespace Tests
