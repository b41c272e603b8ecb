/*
 * Runs a timed offer: Activate stores the amount and callback and starts the timer, Update drains
 * the progress image, and either a tap or the timer's end closes it. Only the timer's end raises
 * OnTimeout; a tap goes on to the ad.
 */
#include "Scripts/UI/Buttons/X2RewardButton.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace Corvane::UI::Buttons {

using namespace Engine;

void X2RewardButton::Awake() {
    button->OnClick.Add(this, &X2RewardButton::HandleClick);
    _timer.OnElapsed.Add(this, &X2RewardButton::OnTimerElapsed);
    _timer.Stop();
}

void X2RewardButton::Activate(int amount, const Callback<int>& onRewardGranted) {
    PopIn();
    GetTransform().SetAsLastSibling();
    _amount = amount;
    _onRewardGranted = onRewardGranted;
    _timer.Reset(duration);
}

void X2RewardButton::Deactivate() {
    _timer.Stop();
    PopOut();
}

void X2RewardButton::HandleClick() {
    if (IsActive()) {
        Deactivate();
        // Amount and callback are copied into the closure, because a new Activate may overwrite
        // the fields before the ad pays out.
        ShowAd(Corvane::Ads::RewardType::X2BlackMarket,
               {this, [onRewardGranted = _onRewardGranted, amount = _amount] { onRewardGranted(amount); }});
    }
}

void X2RewardButton::Update() {
    _timer.Update(/*withReset=*/false);
    if (IsActive()) {
        // The bar empties: at a normalized elapsed of 0.25 it is filled to 0.75.
        progressImage->SetFillAmount(1.0f - _timer.NormalizedElapsed());
    }
}

void X2RewardButton::OnTimerElapsed() {
    Deactivate();
    OnTimeout.Raise();
}

} // namespace Corvane::UI::Buttons
