/*
 * Declares a dialog that is constructed once with the ad service and given its reward callback
 * through ConfigDialog.
 */
#pragma once

#include "Scripts/UISystem/Dialogs/SimpleDialogWithTransition.h"

namespace Engine {
class Button;
}

namespace Corvane::Ads {
class AdService;
}

namespace Corvane::UI::Dialogs {

/// Offers the tavern's elite crew for an ad.
class TavernCampDialog final : public UISystem::Dialogs::SimpleDialogWithTransition {
public:
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Button> rewardButton;

    void Construct(Corvane::Ads::AdService& adService) { _adService = &adService; }
    // Call this before the reward button can be pressed; the callback stays stored until the next
    // call replaces it.
    void ConfigDialog(const Engine::Callback<>& onRewardGranted) { _onRewardGranted = onRewardGranted; }

private:
    void Init() override;
    void HandleRewardClicked();

    Corvane::Ads::AdService* _adService = nullptr;
    Engine::Callback<> _onRewardGranted;
};

} // namespace Corvane::UI::Dialogs
