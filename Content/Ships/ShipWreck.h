#pragma once

#include "Engine/Core/Quaternion.h"

namespace Engine {
class GameObject;
struct ModelNode;
} // namespace Engine

namespace Corvane::Ship {
class ShipDestructable;
}

namespace Corvane::Components {
class BuoyancyComponent;
}

namespace Content {

struct ShipPlan;

/// Makes a body of this mass float on four points, `reach` to each side of the object. It comes to rest with the
/// object's origin this deep, and tilted so.
Corvane::Components::BuoyancyComponent& AddBuoyancy(Engine::GameObject& object, float mass, float reach,
                                                    float depth = 0.0f, Engine::Quaternion tilt = {});

/// Gives a ship the three pieces that it breaks into.
void AddShipWreck(Corvane::Ship::ShipDestructable& ship, const Engine::ModelNode& model, const ShipPlan& plan);

} // namespace Content
