#pragma once

#include "Engine/Core/Vector2.h"
#include "Scripts/UISystem/Transitions/LinearTransition.h"

namespace Engine {
class RectTransform;
}

namespace UISystem::Transitions {

/// Slides a rectangle in from beyond its parent's edge, and out again.
class SlideTransition final : public LinearTransition {
public:
    enum class SlideAxis { Horizontal, Vertical };

    struct SlideData {
        int direction = 1; ///< Above 0 it rests to the right or above, otherwise to the left or below.
        SlideAxis axis = SlideAxis::Horizontal;
    };

    SlideTransition(Engine::Ref<Engine::RectTransform> transform, SlideData slideData, float animationDuration);

    Engine::Routine Show(Engine::Callback<> onEnd) override;
    Engine::Routine Hide(Engine::Callback<> onEnd) override;

private:
    Engine::Vector2 OffScreenPosition() const;
    Engine::Routine Slide(Engine::Vector2 from, Engine::Vector2 to);

    Engine::Ref<Engine::RectTransform> _transform;
    SlideData _slideData;
    Engine::Vector2 _initialPosition;
};

} // namespace UISystem::Transitions
