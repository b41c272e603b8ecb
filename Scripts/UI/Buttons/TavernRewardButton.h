#pragma once

#include "Scripts/UI/Buttons/PopUpRewardButton.h"

namespace Corvane::UI::Buttons {

/// Offers the tavern's elite crew until it is tapped or taken away.
class TavernRewardButton final : public PopUpRewardButton {
public:
    void Activate(const Engine::Callback<>& onRewardGranted);
    void Deactivate();
    void HandleClick();

private:
    void Awake() override;

    Engine::Callback<> _onRewardGranted;
};

} // namespace Corvane::UI::Buttons
