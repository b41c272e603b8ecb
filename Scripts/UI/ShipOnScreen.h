#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Core/Ref.h"

#include <optional>

namespace Engine {
class Camera;
class Collider;
class Transform;
} // namespace Engine

namespace Corvane::UI {

/// The first solid collider under a ship or a fort, which is its hull. Takes no memory, and stops at the hull.
Engine::Ref<Engine::Collider> SolidBodyOf(const Engine::Transform& target);

/// The screen box, in pixels, of a hull with the masts and sails that stand over it, which from above lean into the
/// picture; nothing while a corner of it lies behind the camera.
std::optional<Engine::Rect> ShipOnScreen(const Engine::Collider& hull, const Engine::Camera& camera);

} // namespace Corvane::UI
