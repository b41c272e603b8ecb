#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Corvane::Game {
class Wind;
}

namespace Corvane::UI {

/// The HUD's arrow that points where the wind blows.
class WindView final : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> arrowRect; ///< Points up when it is not turned.

    void Construct(Game::Wind* wind);

private:
    void LateUpdate() override;

    Engine::Ref<Game::Wind> _wind;
};

} // namespace Corvane::UI
