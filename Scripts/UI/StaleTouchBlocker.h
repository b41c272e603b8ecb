#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace Corvane::UI {

/// If a finger is still down from the scene before, keeps all touches from the group on its object until every finger
/// has been lifted.
class StaleTouchBlocker final : public Engine::Component {
private:
    void Awake() override;
    void Update() override;

    Engine::Ref<Engine::CanvasGroup> _blocked;
};

} // namespace Corvane::UI
