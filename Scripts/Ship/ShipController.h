#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Ship/ShipSideType.h"

namespace Engine {
class Collider;
class HingeJoint;
class Rigidbody;
} // namespace Engine

class CollisionRelay;

namespace Corvane {
class Hurtbox;
}

namespace Corvane::Ship::Upgrades {
class UpgradesController;
}

namespace Corvane::Ship::Components {
class Flag;
class Ram;
class SailsVisualizer;
class ShipDamageVisualizer;
class ShipSide;
} // namespace Corvane::Ship::Components

namespace Corvane::Ship {

/// The parts of a ship that sails and fights. Its object is a child of the pooled hull, which carries the body, the
/// collider and all that listens to contacts.
class ShipController final : public Engine::Component {
public:
    Engine::Ref<Components::SailsVisualizer> sailsController;
    Engine::Ref<Components::ShipDamageVisualizer> fireController;
    Engine::Ref<Components::Flag> flag;
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<Hurtbox> hurtbox;
    Engine::Ref<Engine::Rigidbody> body; ///< The hull.
    Engine::Ref<Engine::HingeJoint> hingeJoint;
    Engine::Ref<Components::Ram> ram;
    Engine::Ref<Upgrades::UpgradesController> upgradesController;
    Engine::OrderedMap<ShipSideType, Engine::Ref<Components::ShipSide>> sides;
    Engine::Ref<CollisionRelay> collisionRelay;
    Engine::Ref<Engine::Rigidbody> root; ///< From Init on.

    /// Hangs the hull on the body that sails it.
    void Init(Engine::Ref<Engine::Rigidbody> rootBody);
};

} // namespace Corvane::Ship
