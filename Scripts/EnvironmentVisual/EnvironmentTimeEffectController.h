#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Game/GlobalEnvironmentParameters.h"

namespace Engine {
class ParticleSystem;
}

namespace Corvane::Game {
class GlobalEnvironmentController;
}

namespace Corvane {

/// Lets showers come and go for as long as its scene lasts, beginning with clear weather. Times are seconds.
class EnvironmentTimeEffectController final : public Engine::Component {
public:
    Engine::Ref<Game::GlobalEnvironmentController> controller;
    Engine::Ref<Engine::ParticleSystem> rainEffect;
    float noRainTime = 20.0f;
    float rainTime = 15.0f;
    float transitionTime = 5.0f;
    Game::GlobalEnvironmentParameters defultParameters;
    Game::GlobalEnvironmentParameters rainParameters;

private:
    void Awake() override;
    void OnDestroy() override;

    Engine::Tween SwitchTo(float rain);
    void SetRain(float rain);

    float _rain = 0.0f; ///< From clear, 0, to a downpour, 1.
};

} // namespace Corvane
