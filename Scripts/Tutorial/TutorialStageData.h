#pragma once

#include "Engine/Render/Sprite.h"

#include <string>

namespace Corvane::Tutorial {

/// What the popup of one tutorial stage says.
struct TutorialStageData {
    Engine::Sprite speaker;
    std::string message;       ///< A text key.
    Engine::Sprite infoSprite; ///< Optional.
    std::string buttonText;    ///< A text key.
};

} // namespace Corvane::Tutorial
