#pragma once

#include "Engine/Core/Quaternion.h"
#include "Scripts/PoolingSystem/PoolableObject.h"

namespace Engine {
class CapsuleCollider;
class HingeJoint;
class Rigidbody;
} // namespace Engine

namespace Corvane {
class ShipPortVisualHolder;
}

namespace Corvane::Attachments {
class AttachmentsController;
}

namespace Corvane::Ship {
class ShipController;
}

namespace Corvane::Ship::Upgrades {
class UpgradesController;
}

namespace Corvane::Ship::Components {

class Flag;

/// A pooled hull with two variants below it, both asleep until one is asked for: the ship at sea, and the ship on show
/// in port.
class ShipSelector final : public PoolingSystem::PoolableObject {
public:
    Engine::Ref<ShipController> gameplayVariant;
    Engine::Ref<Attachments::AttachmentsController> portVariant;
    Engine::Ref<Flag> flag;
    Engine::Ref<Engine::HingeJoint> joint;
    Engine::Ref<ShipPortVisualHolder> portVisualHolder; ///< From GetPortVariant on.
    Engine::Ref<Upgrades::UpgradesController> upgradesController;
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::CapsuleCollider> collider;

    ShipController& GetGameplayVariant();
    /// Takes the hinge off for good. A ship that is not available looks like a shipwright's drawing.
    Attachments::AttachmentsController& GetPortVariant(bool isAvailable);
    /// Holds the ship on show still at a pose, until EnablePhysics lets it float.
    void ResetPhysics(Engine::Vector3 position, Engine::Quaternion rotation);
    void EnablePhysics();
};

} // namespace Corvane::Ship::Components
