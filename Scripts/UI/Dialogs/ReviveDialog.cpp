/*
 * Runs a timed offer: SetAction starts the countdown, and the offer then ends with a press on
 * revive, a press on close or an empty ring.
 */
#include "Scripts/UI/Dialogs/ReviveDialog.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiTweens.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/UISystem/Transitions/InstantHideDialogTransition.h"

#include <utility>

namespace Corvane::UI::Dialogs {

using namespace Engine;

void ReviveDialog::Awake() {
    // A transition shows the dialog as it looked when the transition was made: so before the base hides it.
    auto transition = std::make_shared<UISystem::Transitions::InstantHideDialogTransition>(
        dialogRectTransform, background, animationDuration);
    SimpleDialogWithTransition::Awake();
    SetTransition(std::move(transition));
}

void ReviveDialog::Init() {
    reviveButton->OnClick.Add(this, &ReviveDialog::HandleReviveClicked);
    closeButton->OnClick.Add(this, &ReviveDialog::Expire);
}

void ReviveDialog::SetAction(const Callback<>& reviveAction, const Callback<>& onExpired, float duration) {
    _onSuccess = reviveAction;
    _onExpired = onExpired;
    // Stops a countdown left by an earlier call, so that two do not drive the same ring. The new
    // one starts from full and, being linear, stands at half after 5 of 10 seconds.
    _timerTween.Kill();
    timerProgress->SetFillAmount(1.0f);
    _timerTween = Tweens::Fill(timerProgress, 0.0f, duration)
                      .SetEase(Ease::Linear)
                      .SetUnscaled()
                      .OnComplete({this, &ReviveDialog::Expire});
}

void ReviveDialog::HideDialog() {
    _isConfirmed = false;
    // The timer has to stop with the dialog, or it would run on and call Expire for an offer no
    // longer on view.
    _timerTween.Kill();
    SimpleDialogWithTransition::HideDialog();
}

void ReviveDialog::HandleReviveClicked() {
    if (!std::exchange(_isConfirmed, true)) {
        // Both callbacks go to the ad service, as hiding the dialog runs neither of them.
        _adService->TryShowRV(Corvane::Ads::RewardType::Revive, _onSuccess, _onExpired);
        HideDialog();
    }
}

void ReviveDialog::Expire() {
    _onExpired();
    HideDialog();
}

} // namespace Corvane::UI::Dialogs
