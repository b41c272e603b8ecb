/*
 * Takes an enemy apart in order: body, hull, controller. The controller goes last because from
 * then on the pool may hand it out again, so nothing here touches it afterwards.
 */
#include "Scripts/Units/Enemies/EnemyPoolReturner.h"

#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/Ship/Components/ShipPhysicsComponent.h"
#include "Scripts/Ship/Components/ShipSelector.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Units/Enemies/EnemyController.h"

namespace Corvane::Units::Enemies {

void EnemyPoolReturner::Return(Ship::Components::ShipPhysicsComponent& physics, const Ship::Data::ShipModel* shipModel,
                               const EnemyShipInitializer::Hull& hull, ::PoolingSystem::PoolController& enemiesPool,
                               EnemyController& controller) {
    physics.Despawn();
    // The selector is what GetShip handed out, so it is returned, not the ship instance.
    if (shipModel != nullptr && hull.selector) {
        shipModel->ReturnShip(*hull.selector);
    }
    enemiesPool.ReturnToPool(controller);
}

} // namespace Corvane::Units::Enemies
