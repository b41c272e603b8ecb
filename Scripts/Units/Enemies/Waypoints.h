#pragma once

#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Corvane::Units::Enemies {

/// The points of an enemy ship's route, in order.
using Waypoints = std::vector<Engine::Ref<Engine::Transform>>;

} // namespace Corvane::Units::Enemies
