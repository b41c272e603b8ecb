#pragma once

#include "Scripts/UI/Buttons/PopUpRewardButton.h"
#include "Scripts/Utils/Timer.h"

namespace Engine {
class Image;
}

namespace Corvane::UI::Buttons {

/// Offers, for a moment, to pay a big sale twice. All markets share it.
class X2RewardButton final : public PopUpRewardButton {
public:
    Engine::Event<> OnTimeout;

    Engine::Ref<Engine::Image> progressImage;
    float duration = 2.0f; ///< Seconds.

    void Activate(int amount, const Engine::Callback<int>& onRewardGranted);
    void Deactivate();
    void HandleClick();

private:
    void Awake() override;
    void Update() override;
    void OnTimerElapsed();

    int _amount = 0;
    Engine::Callback<int> _onRewardGranted;
    Utils::Timer _timer;
};

} // namespace Corvane::UI::Buttons
