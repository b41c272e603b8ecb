/*
 * Opens an offer with Activate, and on a tap closes it and asks for the ad, passing on the stored
 * reward callback.
 */
#include "Scripts/UI/Buttons/TavernRewardButton.h"

#include "Engine/UI/Button.h"

namespace Corvane::UI::Buttons {

using namespace Engine;

void TavernRewardButton::Awake() {
    button->OnClick.Add(this, &TavernRewardButton::HandleClick);
}

void TavernRewardButton::Activate(const Callback<>& onRewardGranted) {
    PopIn();
    _onRewardGranted = onRewardGranted;
}

void TavernRewardButton::Deactivate() {
    if (IsActive()) {
        PopOut();
    }
}

void TavernRewardButton::HandleClick() {
    if (IsActive()) {
        // Closing first makes IsActive false, so a second tap cannot start another ad.
        Deactivate();
        ShowAd(Corvane::Ads::RewardType::TavernEliteCrew, _onRewardGranted);
    }
}

} // namespace Corvane::UI::Buttons
