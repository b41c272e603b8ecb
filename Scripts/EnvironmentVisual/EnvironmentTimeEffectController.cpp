#include "Scripts/EnvironmentVisual/EnvironmentTimeEffectController.h"

#include "Engine/Core/Math.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Game/GlobalEnvironmentController.h"

namespace Corvane {

using namespace Engine;

namespace {

constexpr ShaderProperty RainId = "_Raindrops";
constexpr float DownpourRate = 500.0f; ///< Drops a second.

} // namespace

void EnvironmentTimeEffectController::Awake() {
    // A shower's rate rises from nothing, so the drops of a downpour are given their room before the first falls.
    rainEffect->MakeRoomFor(Math::CeilToInt(DownpourRate * rainEffect->startLifetime.max));
    Tweens::Sequence(this)
        .Append(SwitchTo(0.0f))
        .AppendInterval(noRainTime)
        .Append(SwitchTo(1.0f))
        .AppendInterval(rainTime)
        .SetLoops(Tween::Endless);
}

void EnvironmentTimeEffectController::OnDestroy() {
    // Or it would go on raining on the next scene's water.
    ShaderValues::Global().SetFloat(RainId, 0.0f);
}

Tween EnvironmentTimeEffectController::SwitchTo(float rain) {
    return Tweens::Value(
        this, [this] { return _rain; }, [this](float value) { SetRain(value); }, rain, transitionTime);
}

void EnvironmentTimeEffectController::SetRain(float rain) {
    _rain = rain;
    ShaderValues::Global().SetFloat(RainId, rain);
    rainEffect->rateOverTime = rain * DownpourRate;
    controller->LerpParams(defultParameters, rainParameters, rain);
}

} // namespace Corvane
