/*
 * Builds the sailing part of an enemy from its model. CreateShip comes first, since InitMovement
 * and InitRam both need the ship instance it returns in Hull; the selector in the same Hull is
 * kept for the day the ship is returned to its pool. The numbers come from the base stats of the
 * ship model, scaled by multipliers of the unit model, so one hull can serve weak and strong
 * enemies alike.
 */
#include "Scripts/Units/Enemies/EnemyShipInitializer.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Components/Health/HealthComponent.h"
#include "Scripts/Navigation/Items/DynamicGridItem.h"
#include "Scripts/Ship/Components/Ram.h"
#include "Scripts/Ship/Components/ShipMovementComponent.h"
#include "Scripts/Ship/Components/ShipPhysicsComponent.h"
#include "Scripts/Ship/Components/ShipSelector.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/Ship/Upgrades/UpgradesController.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Data/BehaviorModel.h"

namespace Corvane::Units::Enemies {

using namespace Engine;
using StatsSystem::Data::StatType;

namespace {

constexpr float RammerAngleTolerance = 50.0f; ///< Degrees off the bow at which its hits still count.

// Lists every stat at level 0 instead of returning an empty map, so each one is set explicitly on
// the hull's upgrades controller.
OrderedMap<StatType, int> NoUpgrades() {
    OrderedMap<StatType, int> levels;
    for (const StatType stat : EnemyShipInitializer::AllStatTypes) {
        levels[stat] = 0;
    }
    return levels;
}

} // namespace

EnemyShipInitializer::EnemyShipInitializer(Ref<Navigation::Items::DynamicGridItem> gridItem,
                                           Sounds::AudioManager& audioManager)
    : _gridItem(gridItem), _audioManager(audioManager) {}

// The model must have a ship model, as it is used unchecked. The physics component is initialised
// with the ship before Spawn places it, and the grid item gets the collider of this very hull, so
// both have to be set up again whenever the hull changes. What a missing rotation means is left to
// Spawn.
EnemyShipInitializer::Hull
EnemyShipInitializer::CreateShip(const Data::AIUnitModel& model, Vector3 position, std::optional<Quaternion> rotation,
                                 Transform& parent, Ship::Components::ShipPhysicsComponent& physicsComponent) const {
    const Ref<Ship::Components::ShipSelector> selector = model.shipModel->GetShip();
    Ship::ShipController& ship = selector->GetGameplayVariant();
    selector->GetTransform().SetParent(parent);
    ship.Init(physicsComponent.root);
    ship.upgradesController->Init(NoUpgrades());
    _gridItem->Init(ship.collider);
    physicsComponent.Init(ship);
    physicsComponent.Spawn(position, rotation);
    return {selector, ship};
}

void EnemyShipInitializer::InitMovement(Ship::Components::ShipMovementComponent& movementComponent,
                                        const Data::AIUnitModel& model, const Ship::ShipController& shipInstance,
                                        Ref<Rigidbody> rigidbody,
                                        std::shared_ptr<Strategies::Input::IInputStrategy> input) {
    const auto& stats = model.shipModel->baseStats;
    movementComponent.SetEnabled(true);
    // Both speeds take the multiplier, so a quick enemy also turns faster: a speed of 4 with a
    // multiplier of 1.5 gives 6. The upwind angle is not scaled.
    movementComponent.Init({.speed = stats.At(StatType::Speed) * model.speedMultiplier,
                            .angularSpeed = stats.At(StatType::AngularSpeed) * model.speedMultiplier,
                            .upwindAngle = stats.At(StatType::UpwindAngle),
                            .model = model.shipModel,
                            .sails = shipInstance.sailsController},
                           rigidbody, std::move(input));
}

void EnemyShipInitializer::InitRam(const Data::AIUnitModel& model, const Ship::ShipController& shipInstance,
                                   Corvane::Components::Health::HealthComponent& health,
                                   const Game::GameSettings& gameSettings) const {
    Ship::Components::Ram& ram = *shipInstance.ram;
    // Ram damage is read with GetOr because a ship model may come without that stat, unlike the
    // movement stats, which are read with At.
    ram.Init(health, shipInstance.hurtbox, shipInstance.root, *model.shipModel, *_audioManager, gameSettings,
             model.ramMultiplier, model.shipModel->baseStats.GetOr(StatType::RamDamage));
    if (model.behaviorModel->behavior == Data::BehaviorType::Rammer) {
        ram.angleTolerance = RammerAngleTolerance;
    }
}

} // namespace Corvane::Units::Enemies
