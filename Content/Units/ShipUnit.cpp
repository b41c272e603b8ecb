#include "Content/Units/ShipUnit.h"

namespace Content {

using namespace Engine;
using namespace Corvane;

namespace {

/// Any less, and a whirlpool's torque would spin a ship up without end.
constexpr float InertiaPerMass = 3.0f;
/// Stops the swing soon after the stick is released, which it is for every shot.
constexpr float AngularDamping = 2.0f;

} // namespace

Ship::Components::ShipPhysicsComponent& AddShipRoot(GameObject& root) {
    auto& body = root.AddComponent<Rigidbody>();
    body.useGravity = false;
    body.interpolate = true;
    body.inertiaPerMass = Vector3::One * InertiaPerMass;
    body.centerOfMass = Vector3::Zero;
    body.linearDamping = Ship::Components::ShipPhysicsComponent::DefaultLinearDamping;
    body.angularDamping = AngularDamping;
    body.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                       RigidbodyConstraints::FreezeRotationZ;

    auto& physics = root.AddComponent<Ship::Components::ShipPhysicsComponent>();
    physics.root = body;
    return physics;
}

void EquipShipUnit(Units::ShipUnitEntity& unit, StatusEffects::StatusEffectsController& effects,
                   Components::Health::HealthComponentWithBar::BarTemplate bar) {
    GameObject& root = unit.GetGameObject();
    unit.healthComponent = root.AddComponent<Components::Health::HealthComponentWithBar>();
    unit.healthComponent->healthBarPrefab = std::move(bar);
    unit.healthComponent->regen.condition = Components::Health::RegenCondition::OutOfCombat;
    unit.crewComponent = root.AddComponent<Crew::CrewComponent>();
    unit.statusEffectsController = effects;
    effects.unitEntity = unit;
}

} // namespace Content
