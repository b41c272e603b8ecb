#pragma once

#include "Engine/Tween/Tween.h"
#include "Scripts/UISystem/Dialogs/SimpleDialogWithTransition.h"

namespace Engine {
class Button;
}

namespace Corvane::Ads {
class AdService;
}

namespace Corvane::UI::Dialogs {

/// Offers a lost ship back for an ad, while a ring runs down.
class ReviveDialog final : public UISystem::Dialogs::SimpleDialogWithTransition {
public:
    Engine::Ref<Engine::Button> reviveButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Image> timerProgress;

    void Construct(Corvane::Ads::AdService& adService) { _adService = &adService; }

    /// Starts the countdown, in real seconds. The offer ends in exactly one of the two callbacks, unless it is hidden.
    void SetAction(const Engine::Callback<>& reviveAction, const Engine::Callback<>& onExpired, float duration);
    void HideDialog() override;

private:
    void Awake() override;
    void Init() override;
    /// Closing it without an answer would leave the player with neither a ship nor a defeat.
    void HandleBackgroundTapped() override {}

    void HandleReviveClicked();
    void Expire();

    Corvane::Ads::AdService* _adService = nullptr;
    Engine::Callback<> _onSuccess;
    Engine::Callback<> _onExpired;
    bool _isConfirmed = false;
    Engine::Tween _timerTween;
};

} // namespace Corvane::UI::Dialogs
