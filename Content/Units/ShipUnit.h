#pragma once

#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Ship/Components/ShipPhysicsComponent.h"
#include "Scripts/StatusEffects/StatusEffectsController.h"
#include "Scripts/Units/ShipUnitEntity.h"

namespace Content {

/// Makes the object the root of a ship: the level body that sails, on which a pooled hull is hung. Its mass comes with
/// the hull.
Corvane::Ship::Components::ShipPhysicsComponent& AddShipRoot(Engine::GameObject& root);

/// Gives a ship's root its hit points, its crew and its unit, and ties the effects controller that is on it to them.
void EquipShipUnit(Corvane::Units::ShipUnitEntity& unit, Corvane::StatusEffects::StatusEffectsController& effects,
                   Corvane::Components::Health::HealthComponentWithBar::BarTemplate bar);

} // namespace Content
