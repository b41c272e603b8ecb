#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"

namespace Engine {
class Rigidbody;
}

namespace Corvane::Units::Player {
class PlayerController;
}

namespace Corvane::Weapon {

/// Where a moving body will be after some seconds. A difficulty of 0 expects it to hold its course, and 1 to go on
/// turning as it does now; the player is also read by the joystick, before the ship has begun to answer it.
Engine::Vector3 GetPredictedPosition(Engine::Vector3 start, const Engine::Rigidbody& targetBody, float seconds,
                                     Engine::Ref<Units::Player::PlayerController> targetPlayer, float difficulty);

} // namespace Corvane::Weapon
