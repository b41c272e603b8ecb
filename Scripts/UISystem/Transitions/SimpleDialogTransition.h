#pragma once

#include "Scripts/UISystem/Transitions/ScaleTransition.h"

namespace Engine {
class Image;
}

namespace UISystem::Transitions {

/// Pops a panel while its background fades, up to the alpha that it had when the transition was made.
class SimpleDialogTransition : public ScaleTransition {
public:
    SimpleDialogTransition(Engine::Ref<Engine::RectTransform> dialogRectTransform,
                           Engine::Ref<Engine::Image> background, float duration);

    Engine::Routine Show(Engine::Callback<> onEnd) override;
    Engine::Routine Hide(Engine::Callback<> onEnd) override;

protected:
    Engine::Ref<Engine::Image> _background;

private:
    float _backgroundAlpha;
};

} // namespace UISystem::Transitions
