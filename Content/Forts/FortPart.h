#pragma once

#include "Engine/Core/Vector2.h"

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Corvane::Units::Buildings {
class BuildingPart;
}

namespace Content {

struct BuildingKind;

/// Adds a keep, tower, wall or gate to a fort: its ruin, which stays, and on that the part that can be shot down.
Corvane::Units::Buildings::BuildingPart& AddFortPart(Engine::GameObject& fort, const BuildingKind& kind,
                                                     std::string_view biome, Engine::Vector2 position, float yaw);

} // namespace Content
