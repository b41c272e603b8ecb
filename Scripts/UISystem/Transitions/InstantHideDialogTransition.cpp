/*
 * Swaps the animated hide for one that resets the background and panel and calls back without
 * waiting a frame.
 */
#include "Scripts/UISystem/Transitions/InstantHideDialogTransition.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"

namespace UISystem::Transitions {

using namespace Engine;

Routine InstantHideDialogTransition::Hide(Callback<> onEnd) {
    // A fade left over from the show would otherwise raise the alpha again after the reset.
    Tweens::Kill(_background);
    if (_background->GetSprite()) {
        _background->SetAlpha(0.0f);
    }
    _background->GetGameObject().SetActive(false);

    Tweens::Kill(_dialogRectTransform);
    _dialogRectTransform->SetLocalScale(Vector3::Zero);
    _dialogRectTransform->GetGameObject().SetActive(false);
    onEnd();
    // With nothing to await, this is what makes the function a coroutine.
    co_return;
}

void InstantHideDialogTransition::InterruptTransition() {
    Tweens::Kill(_background);
    SimpleDialogTransition::InterruptTransition();
}

} // namespace UISystem::Transitions
