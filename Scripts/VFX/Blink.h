#pragma once

#include "Engine/Tween/Tweens.h"

namespace Corvane::VFX {

/// Dims something from full strength and back, until the tween is killed. The setter takes an alpha.
template <class Setter>
Engine::Tween Blink(Engine::Ref<const Engine::Object> target, Setter setAlpha) {
    constexpr float DimAlpha = 0.2f;
    constexpr float SwingSeconds = 0.3f;
    setAlpha(1.0f);
    return Engine::Tweens::Between(target, 1.0f, DimAlpha, SwingSeconds, setAlpha)
        .SetEase(Engine::Ease::InOutSine)
        .SetLoops(Engine::Tween::Endless, Engine::LoopType::Yoyo);
}

} // namespace Corvane::VFX
