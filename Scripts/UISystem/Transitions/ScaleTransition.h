#pragma once

#include "Engine/Core/Vector3.h"
#include "Scripts/UISystem/Transitions/ITransition.h"

namespace Engine {
class RectTransform;
}

namespace UISystem::Transitions {

/// Pops a panel up to the scale it had when the transition was made, and back to nothing.
class ScaleTransition : public ITransition {
public:
    float fadeDuration; ///< Seconds.

    ScaleTransition(Engine::Ref<Engine::RectTransform> dialogRectTransform, float duration);

    bool InTransition() const override { return _inTransition; }
    Engine::Routine Show(Engine::Callback<> onEnd) override;
    Engine::Routine Hide(Engine::Callback<> onEnd) override;
    void InterruptTransition() override;

protected:
    Engine::Ref<Engine::RectTransform> _dialogRectTransform;

private:
    Engine::Vector3 _currentScale;
    bool _inTransition = false;
};

} // namespace UISystem::Transitions
