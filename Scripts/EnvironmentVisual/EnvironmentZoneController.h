#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Game/GlobalEnvironmentParameters.h"

namespace Corvane::Game {
class GlobalEnvironmentController;
}

namespace Corvane {

/// Changes the light as the player sails through a band in the north of the sea, or through its twin in the south.
class EnvironmentZoneController final : public Engine::Component {
public:
    Engine::Ref<Game::GlobalEnvironmentController> controller;
    Engine::Ref<Engine::Transform> player;
    float zoneDistantStart = 0.0f; ///< From the middle of the sea to either band, along z.
    float zoneDistantLength = 0.0f;
    Game::GlobalEnvironmentParameters defultParameters;
    Game::GlobalEnvironmentParameters northParameters;
    Game::GlobalEnvironmentParameters southParameters;

private:
    void Update() override;
};

} // namespace Corvane
