/*
 * Prepares a quiet stretch of sea for unit tests and supplies it with idle ships. The voyage comes
 * first, since berths are measured from the player's position. Each moored ship is a bare unit
 * with a pooled hull hung on it, and gets its hull points, crew and rules last.
 */
#include "Tests/Scripts/Units/UnitsTest.h"

#include "Content/Ships/ShipCatalogue.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Components/Hurtbox.h"
#include "Scripts/Crew/Rules/BoardingRules.h"
#include "Scripts/Factions/Data/FactionsModel.h"
#include "Scripts/Ship/Components/ShipPhysicsComponent.h"
#include "Scripts/Ship/Components/ShipSelector.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Ship/ShipController.h"
#include "Tests/Scripts/Units/Hulk.h"

namespace Tests {

using namespace Engine;
using namespace Corvane;

namespace {

constexpr float BerthWidth = 12.0f;
constexpr float Offing = 45.0f; ///< Beyond the reach of the harbour, which heals ships and buys their cargo.

} // namespace

void UnitsTest::PutToSea() {
    using Factions::Faction;
    for (const Faction faction : EnumValues<Faction>) { // So that no passer-by joins in.
        Resolve<Factions::Data::FactionsModel>().relationsMatrix(faction, Faction::Player) =
            Factions::RelationType::Neutral;
    }
    Play("load Map_1");
    Game().Step();
    const Transform& pose = Player().GetTransform();
    // Straight ahead of where the map places the ship, keeping its heading.
    Player().Teleport(pose.TransformPoint(Vector3::Forward * Offing), pose.Rotation());
    Resolve<CameraSystem::CameraController>().SnapToFollowTarget();
    Game().Wait(0.1);
}

UnitsTest::ShipUnit& UnitsTest::Moor(const ShipSpec& spec) {
    auto& ships = PerRun<Content::ShipCatalogue>();
    const Ship::Data::ShipModel& model = *ships.Find("pirate_brig");
    ShipUnit& unit = Instantiate("Hulk", BuildHulk);
    const auto hull = ships.pool.GetFromPool<Ship::Components::ShipSelector>(model.GetShipType());
    // The hull must hang on the unit before StartLife, which looks for the ship controller among
    // the children.
    hull->GetTransform().SetParent(unit.GetTransform());

    const auto physics = unit.GetComponent<Ship::Components::ShipPhysicsComponent>();
    Ship::ShipController& instance = hull->GetGameplayVariant();
    physics->root->mass = model.mass;
    instance.Init(physics->root);
    physics->Init(instance);
    const Transform& player = Player().GetTransform();
    // Berths lie at 12, 24, 36 and so on. A new voyage does not reset the count, so no berth is
    // used twice in one test.
    physics->Spawn(player.TransformPoint(Vector3::Right * (BerthWidth * ++_mooredCount)), player.Rotation());
    // Kinematic, so that no force or collision pushes the ship out of its berth.
    physics->SetKinematic(true);
    StartLife(unit, spec);
    return unit;
}

// Can be called again on the same ship to renew its hull and crew, as the tests with tables do
// between rows.
void UnitsTest::StartLife(ShipUnit& ship, const ShipSpec& spec) {
    ship.SetBoardingRules(spec.rules ? &Crew::Rules::BoardingRulesFactory::GetRules(*spec.rules) : nullptr);
    ship.InitShip(ship.GetComponentInChildren<Ship::ShipController>(), spec.health, {0.0f, 150.0f}, spec.faction, true,
                  spec.crew);
}

void UnitsTest::Hit(ShipUnit& ship, float damage, float crewDamage) {
    Blow blow;
    blow.crewDamage = crewDamage;
    ship.ShipInstance()->hurtbox->TakeDamage(blow, damage);
}

} // namespace Tests
