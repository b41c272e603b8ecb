/*
 * Maps progress to an eased value by choosing a curve family and one of three forms. Out is the In
 * curve turned half round, and InOut joins a half-size In to a half-size Out. Both ends are
 * settled before any curve runs.
 */
#include "Engine/Tween/Ease.h"

#include "Engine/Core/Math.h"

namespace Engine {
namespace {

constexpr float BackOvershoot = 1.70158f; ///< Swings a tenth of the way past the end.
constexpr float ElasticPeriod = 0.3f;

// Each family is given by its In form; the other two are mirrored from it.
using InForm = float (*)(float);

float Sine(float t) {
    return 1.0f - std::cos(t * Math::Pi / 2.0f);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Back(float t) {
    return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot);
}
float Elastic(float t) {
    // The power of two grows the swing from about 0.001 at t = 0 to 1 at t = 1.
    return std::exp2(10.0f * (t - 1.0f)) * std::cos((t - 1.0f) * 2.0f * Math::Pi / ElasticPeriod);
}

float Out(InForm in, float t) {
    return 1.0f - in(1.0f - t);
}
float InOut(InForm in, float t) {
    // Quad at 0.75 gives 1 - 0.25 / 2 = 0.875; the halves meet at 0.5.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

} // namespace

float Eased(Ease ease, float t) {
    // Makes the ends exact: Elastic itself would give about -0.0005 at 0.
    if (t <= 0.0f || t >= 1.0f) {
        return Math::Clamp01(t);
    }
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InSine:
        return Sine(t);
    case Ease::OutSine:
        return Out(Sine, t);
    case Ease::InOutSine:
        return InOut(Sine, t);
    case Ease::InQuad:
        return Quad(t);
    case Ease::OutQuad:
        return Out(Quad, t);
    case Ease::InOutQuad:
        return InOut(Quad, t);
    case Ease::InCubic:
        return Cubic(t);
    case Ease::OutCubic:
        return Out(Cubic, t);
    case Ease::InOutCubic:
        return InOut(Cubic, t);
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return Out(Back, t);
    case Ease::InOutBack:
        return InOut(Back, t);
    case Ease::InElastic:
        return Elastic(t);
    case Ease::OutElastic:
        return Out(Elastic, t);
    case Ease::InOutElastic:
        return InOut(Elastic, t);
    }
    return t;
}

} // namespace Engine
