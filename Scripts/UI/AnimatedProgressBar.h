#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
}

namespace Corvane::UI {

/// A bar whose gain shows white for a moment, until the colour catches up. It runs in unscaled time.
class AnimatedProgressBar final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> whiteBar;   ///< May be absent.
    Engine::Ref<Engine::Image> coloredBar; ///< May be absent.
    float fastFillDuration = 0.15f;        ///< Seconds.
    float slowFillDuration = 0.5f;         ///< Seconds.

    void SetProgress(float progress, bool animated);
};

} // namespace Corvane::UI
