/*
 * Offers a rewarded ad and passes the stored callback to the ad service, which is what may run it.
 */
#include "Scripts/UI/Dialogs/TavernCampDialog.h"

#include "Engine/UI/Button.h"
#include "Scripts/Ads/AdService.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;

void TavernCampDialog::Init() {
    cancelButton->OnClick.Add(this, &TavernCampDialog::HideDialog);
    rewardButton->OnClick.Add(this, &TavernCampDialog::HandleRewardClicked);
}

void TavernCampDialog::HandleRewardClicked() {
    _adService->TryShowRV(Corvane::Ads::RewardType::TavernEliteCrew, _onRewardGranted);
    // Closes at once, without waiting for the ad's result.
    HideDialog();
}

} // namespace Corvane::UI::Dialogs
