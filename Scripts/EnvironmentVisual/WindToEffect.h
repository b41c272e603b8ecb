#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane::Game {
class Wind;
}

namespace Corvane {

/// Plays the particles on its object, blown along by the scene's wind.
class WindToEffect final : public Engine::Component {
public:
    void Construct(const Game::Wind& wind) { _wind = &wind; }

private:
    void Start() override;

    const Game::Wind* _wind = nullptr;
};

} // namespace Corvane
