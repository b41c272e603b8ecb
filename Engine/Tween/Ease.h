#pragma once

namespace Engine {

/// How a tween spreads its change over its time. In starts gently, Out ends gently; Back and Elastic overshoot.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

/// The share of the change that is made at progress t. Exactly 0 at or before 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t);

} // namespace Engine
