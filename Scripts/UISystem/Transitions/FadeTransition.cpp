/*
 * Moves a canvas group's alpha with the progress of the linear animation, and ties its touch input
 * to the same steps.
 */
#include "Scripts/UISystem/Transitions/FadeTransition.h"

#include "Engine/UI/CanvasGroup.h"

namespace UISystem::Transitions {

using namespace Engine;

Routine FadeTransition::Show(Callback<> onEnd) {
    // A show refused here never calls onEnd.
    if (InTransition()) {
        co_return;
    }
    co_await Animate({this, [this](float progress) { _canvasGroup->SetAlpha(progress); }});
    SetTouchable(true);
    // The animation has cleared its flag by now, so the callback no longer sees a transition
    // running.
    onEnd();
}

Routine FadeTransition::Hide(Callback<> onEnd) {
    // Comes before the fade, so that nothing can be pressed on a view that is leaving.
    SetTouchable(false);
    co_await Animate({this, [this](float progress) { _canvasGroup->SetAlpha(1.0f - progress); }});
    onEnd();
}

void FadeTransition::SetTouchable(bool isTouchable) const {
    _canvasGroup->SetInteractable(isTouchable);
    _canvasGroup->SetBlocksRaycasts(isTouchable);
}

} // namespace UISystem::Transitions
