/*
 * Moves a rectangle between its resting place and a spot one parent size away, on the side that
 * the slide data picks. Showing and hiding share one lerp, driven by the base class's animation.
 * The resting place is read once, in the constructor, so the rectangle must already stand there
 * when the transition is made.
 */
#include "Scripts/UISystem/Transitions/SlideTransition.h"

#include "Engine/UI/RectTransform.h"

namespace UISystem::Transitions {

using namespace Engine;

SlideTransition::SlideTransition(Ref<RectTransform> transform, SlideData slideData, float animationDuration)
    : LinearTransition(animationDuration),
      _transform(transform),
      _slideData(slideData),
      _initialPosition(transform->AnchoredPosition()) {}

Routine SlideTransition::Show(Callback<> onEnd) {
    // A call during a running transition ends here without calling onEnd.
    if (InTransition()) {
        co_return;
    }
    co_await Slide(OffScreenPosition(), _initialPosition);
    onEnd();
}

Routine SlideTransition::Hide(Callback<> onEnd) {
    // Starts from wherever the rectangle is now, so it doesn't jump first.
    co_await Slide(_transform->AnchoredPosition(), OffScreenPosition());
    onEnd();
}

Vector2 SlideTransition::OffScreenPosition() const {
    const Vector2 axis = _slideData.axis == SlideAxis::Horizontal ? Vector2::Right : Vector2::Up;
    const Vector2 parentSize = RectTransform::Of(*_transform->Parent()).Size();
    // In an 800 by 600 parent, direction 1 on the horizontal axis adds (800, 0); a direction of 0
    // counts as negative.
    return _initialPosition + parentSize * (_slideData.direction > 0 ? axis : -axis);
}

Routine SlideTransition::Slide(Vector2 from, Vector2 to) {
    return Animate({this, [this, from, to](float progress) {
                        _transform->SetAnchoredPosition(Vector2::Lerp(from, to, progress));
                    }});
}

} // namespace UISystem::Transitions
