/*
 * Pops a reward button in and out by scaling it, and starts the ad behind it. The derived buttons
 * call PopIn to open an offer, then PopOut and ShowAd on a tap.
 */
#include "Scripts/UI/Buttons/PopUpRewardButton.h"

#include "Engine/Tween/Tweens.h"
#include "Scripts/Ads/AdService.h"

namespace Corvane::UI::Buttons {

using namespace Engine;

namespace {

constexpr float PopSeconds = 0.1f;

Tween Pop(Transform& transform, float from, float to) {
    // A shrink left running would end by switching off a button that has just popped in again.
    Tweens::Kill(transform);
    transform.SetLocalScale(Vector3::One * from);
    return Tweens::Scale(transform, to, PopSeconds).SetUnscaled();
}

} // namespace

void PopUpRewardButton::PopIn() {
    GetGameObject().SetActive(true);
    _isActive = true;
    Pop(GetTransform(), 0.0f, 1.0f);
}

void PopUpRewardButton::PopOut() {
    // Cleared before the shrink, so taps during those 0.1 seconds find the offer closed though the
    // object is still active.
    _isActive = false;
    Pop(GetTransform(), 1.0f, 0.0f).OnComplete({this, [this] { GetGameObject().SetActive(false); }});
}

void PopUpRewardButton::ShowAd(Corvane::Ads::RewardType type, const Callback<>& onRewarded) {
    OnAdStarted.Raise();
    _adService->TryShowRV(type, onRewarded, {this, [this] { OnAdFailed.Raise(); }});
}

} // namespace Corvane::UI::Buttons
