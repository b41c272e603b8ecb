#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/Bootstrap/BootstrapState.h"

namespace Corvane::Bootstrap {

/// Sends the player through start-up when its scene was opened without it. Every scene but "Bootstrap" has one.
class SceneBootstrapGuard final : public Engine::Component {
public:
    void Construct(const BootstrapState& state) { _state = &state; }

private:
    void Awake() override {
        if (!_state->initialized) {
            Engine::SceneManager::Load("Bootstrap");
        }
    }

    const BootstrapState* _state = nullptr;
};

} // namespace Corvane::Bootstrap
