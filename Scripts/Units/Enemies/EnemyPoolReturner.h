#pragma once

#include "Scripts/Units/Enemies/EnemyShipInitializer.h"

namespace PoolingSystem {
class PoolController;
}

namespace Corvane::Ship::Components {
class ShipPhysicsComponent;
}

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::Units::Enemies {

class EnemyController;

/// Gives a wrecked enemy back for its next life: its body leaves the world, its hull goes back to the ships pool, and
/// the controller to the enemies pool.
class EnemyPoolReturner {
public:
    /// A hull whose model or object is unknown is left where it is.
    static void Return(Ship::Components::ShipPhysicsComponent& physics, const Ship::Data::ShipModel* shipModel,
                       const EnemyShipInitializer::Hull& hull, ::PoolingSystem::PoolController& enemiesPool,
                       EnemyController& controller);
};

} // namespace Corvane::Units::Enemies
