/*
 * Shows and hides the house card on the SDK's open and close events. The buttons only tell the SDK
 * of a click, and the card stays up until OnCardClosed comes back. While it is up, Update redraws
 * the countdown from the SDK's seconds left.
 */
#include "Scripts/Ads/HouseAdView.h"

#include "Engine/Scene/Runtime.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Platform/Ads/LocalAdSdk.h"

namespace Corvane::Ads {

using namespace Engine;
using Platform::LocalAdSdk;

void HouseAdView::Awake() {
    _sdk->OnCardOpened.Add(this, &HouseAdView::Open);
    _sdk->OnCardClosed.Add(this, &HouseAdView::Close);
    cardButton->OnClick.Add(_sdk, &LocalAdSdk::Click);
    closeButton->OnClick.Add(_sdk, &LocalAdSdk::Close);
    Close();
}

void HouseAdView::Open(Platform::AdType type) {
    _isRewarded = type == Platform::AdType::RewardedVideo;
    // The full length must be taken before Update runs, as Update divides by it.
    _countdownSeconds = _sdk->SecondsLeft();
    card->SetActive(true);
    Runtime::SetTimeHeld(true);
    SetEnabled(true);
    Update();
}

void HouseAdView::Close() {
    card->SetActive(false);
    Runtime::SetTimeHeld(false);
    SetEnabled(false);
}

void HouseAdView::Update() {
    const double secondsLeft = _sdk->SecondsLeft();
    const bool isOver = secondsLeft <= 0.0;
    countdownRing->SetFillAmount(static_cast<float>(secondsLeft / _countdownSeconds));
    // Rounded up: with 2.5 of 5 seconds left, the ring is half full and the text reads 3.
    countdownText->SetText(std::to_string(Math::CeilToInt(secondsLeft)));
    countdownRing->GetGameObject().SetActive(!isOver);
    closeButton->GetGameObject().SetActive(isOver);
    rewardPendingNote->SetActive(_isRewarded && !isOver);
    rewardEarnedNote->SetActive(_isRewarded && isOver);
}

} // namespace Corvane::Ads
