#pragma once

#include "Scripts/UISystem/Transitions/LinearTransition.h"

namespace Engine {
class CanvasGroup;
}

namespace UISystem::Transitions {

/// Fades a canvas group, which takes touches only while it is fully shown.
class FadeTransition final : public LinearTransition {
public:
    FadeTransition(Engine::Ref<Engine::CanvasGroup> canvasGroup, float animationDuration)
        : LinearTransition(animationDuration), _canvasGroup(canvasGroup) {}

    Engine::Routine Show(Engine::Callback<> onEnd) override;
    Engine::Routine Hide(Engine::Callback<> onEnd) override;

private:
    void SetTouchable(bool isTouchable) const;

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

} // namespace UISystem::Transitions
