#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Interfaces/IDestructable.h"

namespace Engine {
class Collider;
class Rigidbody;
} // namespace Engine

namespace Corvane::Components {
class BuoyancyComponent;
}

namespace Corvane::Ship::Components {
class ShipDamageVisualizer;
}

namespace Corvane::Ship {

/// Swaps a sunk ship for its wreck, whose pieces drift on for a while and then go down.
class ShipDestructable final : public Engine::Component, public Interfaces::IDestructable {
public:
    std::vector<Engine::Ref<Engine::Collider>> shipColliders;
    Engine::Ref<Engine::GameObject> destroyedGO;
    Engine::Ref<Engine::GameObject> destructableGO;
    Engine::Ref<Engine::GameObject> boardSides;
    Engine::Ref<Engine::GameObject> flag;
    std::vector<Engine::Ref<Corvane::Components::BuoyancyComponent>> floaters;
    Engine::Ref<Components::ShipDamageVisualizer> damageVisualizer;

    void Init(Engine::Ref<Engine::Rigidbody> root) override { _rigidbody = root; }
    void Destroy(bool launchDebris) override;
    void ResetState() override;

private:
    void ShowWreck(bool isWreck);
    void LaunchFloaters();

    Engine::Ref<Engine::Rigidbody> _rigidbody;
};

} // namespace Corvane::Ship
