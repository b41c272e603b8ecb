#pragma once

#include "Engine/Scene/Template.h"

namespace Corvane::Ship::Components {
class ShipSelector;
}

namespace Content {

/// What a ship's object is built to.
struct ShipPlan {
    std::string model;
    float mass = 0.0f; ///< Of the root that will sail it.
    float length = 0.0f;
    float halfBeam = 0.0f;
};

/// The pooled hull of one kind of ship, with its variants for the sea and for the port.
Engine::Template<Corvane::Ship::Components::ShipSelector> ShipTemplate(const ShipPlan& plan);

} // namespace Content
