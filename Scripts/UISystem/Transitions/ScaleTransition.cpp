/*
 * Moves the panel with a tween and times the callback with a separate wait of the same length.
 * Both ignore the time scale, so dialogs can come and go while the game is paused.
 */
#include "Scripts/UISystem/Transitions/ScaleTransition.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"

namespace UISystem::Transitions {

using namespace Engine;

// The panel must have its shown scale at this point, since each later show grows to it.
ScaleTransition::ScaleTransition(Ref<RectTransform> dialogRectTransform, float duration)
    : fadeDuration(duration),
      _dialogRectTransform(dialogRectTransform),
      _currentScale(dialogRectTransform->LocalScale()) {}

Routine ScaleTransition::Show(Callback<> onEnd) {
    _inTransition = true;
    // Stops a hide that is still shrinking the panel, whose completion would switch off what is
    // being shown.
    Tweens::Kill(_dialogRectTransform);
    _dialogRectTransform->GetGameObject().SetActive(true);
    _dialogRectTransform->SetLocalScale(Vector3::Zero);
    Tweens::Scale(_dialogRectTransform, _currentScale, fadeDuration).SetEase(Ease::OutBack).SetUnscaled();
    // The wait is not tied to the tween: after an interruption it still runs out and calls back.
    co_await RealSeconds(fadeDuration);
    _inTransition = false;
    onEnd();
}

Routine ScaleTransition::Hide(Callback<> onEnd) {
    _inTransition = true;
    Tweens::Kill(_dialogRectTransform);
    Tweens::Scale(_dialogRectTransform, Vector3::Zero, fadeDuration)
        .SetEase(Ease::InBack)
        .SetUnscaled()
        .OnComplete(
            {_dialogRectTransform, [panel = _dialogRectTransform] { panel->GetGameObject().SetActive(false); }});
    co_await RealSeconds(fadeDuration);
    // The flag is still set during this callback, unlike in Show, so a dialog asked to show from
    // within it drops the request.
    onEnd();
    _inTransition = false;
}

void ScaleTransition::InterruptTransition() {
    Tweens::Kill(_dialogRectTransform);
    _inTransition = false;
}

} // namespace UISystem::Transitions
