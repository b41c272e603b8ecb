/*
 * Loops a routine that shows the raised finger at the start, lowers it, slides it to the end and
 * raises it there.
 */
#include "Scripts/Hand/Strategies/DragAndDropStrategy.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiTweens.h"

namespace Hand::Strategies {

using namespace Engine;

void DragAndDropStrategy::Execute() {
    // A repeated Execute leaves the running loop alone.
    if (!_routine.IsRunning()) {
        _routine = _hand->StartRoutine(Repeat());
    }
}

void DragAndDropStrategy::Stop() {
    _routine.Stop();
    // Ending the routine does not end a slide it has already begun.
    Tweens::Kill(_hand->GetTransform());
    _hand->Disable();
}

Routine DragAndDropStrategy::Repeat() {
    while (true) {
        _hand->GetRectTransform().SetAnchoredPosition(_startPosition);
        _hand->ToggleSprite(true);
        co_await Seconds(0.5f * _animationDuration);
        _hand->ToggleSprite(false);
        Tweens::AnchoredMove(_hand->GetRectTransform(), _endPosition, _animationDuration)
            .SetEase(Ease::OutSine)
            .OnComplete({this, [this] { _hand->ToggleSprite(true); }});
        // Counted from the start of the slide: with a duration of 1, that is 1 second of sliding
        // and 1 of rest.
        co_await Seconds(2.0f * _animationDuration);
    }
}

} // namespace Hand::Strategies
