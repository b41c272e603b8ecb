#pragma once

#include "Engine/Core/Ref.h"

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::Ship::Components {

class SailsVisualizer;

/// How one ship sails, with its upgrades or its multipliers counted in.
struct MovementContext {
    float speed = 0.0f;        ///< The driving force for each unit of wind.
    float angularSpeed = 0.0f; ///< Degrees per second.
    float upwindAngle = 0.0f;  ///< Degrees off the wind's eye within which it sails slowly.
    const Data::ShipModel* model = nullptr;
    Engine::Ref<SailsVisualizer> sails;
};

} // namespace Corvane::Ship::Components
