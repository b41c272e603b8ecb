#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Widget.h"
#include "Scripts/Ads/RewardType.h"

namespace Engine {
class Button;
}

namespace Corvane::Ads {
class AdService;
}

namespace Corvane::UI::Buttons {

/// A button that pops up on the sea screen to offer a reward for an ad, and is gone after one tap.
class PopUpRewardButton : public Engine::Widget {
public:
    Engine::Event<> OnAdStarted;
    Engine::Event<> OnAdFailed;

    Engine::Ref<Engine::Button> button;

    void Construct(Corvane::Ads::AdService& adService) { _adService = &adService; }

    /// Whether its offer is open.
    bool IsActive() const { return _isActive; }

protected:
    void PopIn();
    void PopOut();
    void ShowAd(Corvane::Ads::RewardType type, const Engine::Callback<>& onRewarded);

private:
    Corvane::Ads::AdService* _adService = nullptr;
    bool _isActive = false;
};

} // namespace Corvane::UI::Buttons
