#pragma once

#include "Engine/Core/Vector2.h"
#include "Platform/LocalServices.h"

#include <cstdint>

namespace Content {

/// What differs between one start of the game and another. Bound in the project's container.
struct GameOptions {
    Platform::LocalOptions platform;
    Engine::Vector2Int windowSize{540, 960};
    uint64_t seed = 1;

    /// The developer switch: no first voyage, and every tutorial counts as done.
    bool skipTutorial = false;
};

} // namespace Content
