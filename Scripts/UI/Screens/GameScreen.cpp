/*
 * Runs the HUD at sea. For the idle view it hides world widgets through one canvas group and the
 * fixed parts by switching them off, remembering which ones it switched off. The joystick and
 * speed slider are driven together, and resource flights go straight to the coin animation.
 */
#include "Scripts/UI/Screens/GameScreen.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/CustomJoystick/CustomJoystick.h"
#include "Scripts/Markers/MarkersController.h"
#include "Scripts/UI/Buttons/X2RewardButton.h"
#include "Scripts/UI/Counters/CountersHandler.h"
#include "Scripts/UI/Dialogs/SettingsDialog.h"
#include "Scripts/UI/FlyCurrencyAnimation.h"
#include "Scripts/UI/SpeedSliderController.h"
#include "Scripts/UI/StatusEffects/StatusEffectsHolder.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/VFX/ReleaseHintView.h"

namespace Corvane::UI::Screens {

using namespace Engine;

void GameScreen::Awake() {
    BaseScreen::Awake();
    pauseButton->OnClick.Add(this, [this] { _dialogsManager->OpenDialog<Dialogs::SettingsDialog>(); });
    _worldComponentsGroup = worldComponents->GetComponent<CanvasGroup>();
    // SetIdleUiVisible uses the group without a check, so one is added when the object has none.
    if (!_worldComponentsGroup) {
        _worldComponentsGroup = worldComponents->Add<CanvasGroup>();
    }
}

void GameScreen::Start() {
    if (x2RewardButton) {
        x2RewardButton->GetGameObject().SetActive(false);
    }
    if (releaseHint) {
        releaseHint->Hide();
    }
}

void GameScreen::SetIdleUiVisible(bool visible) {
    // Alpha rather than SetActive leaves each widget's own active state alone.
    _worldComponentsGroup->SetAlpha(visible ? 1.0f : 0.0f);
    _worldComponentsGroup->SetInteractable(visible);
    _worldComponentsGroup->SetBlocksRaycasts(visible);
    markersController->SetSuppressed(!visible);

    if (visible) {
        // Taking the list out empties it, so showing twice in a row restores nothing the second
        // time.
        for (const Ref<GameObject>& part : std::exchange(_hiddenForIdle, {})) {
            part->SetActive(true);
        }
        return;
    }
    HideForIdle(countersHandler->GetGameObject());
    HideForIdle(statusEffectsHolder->GetGameObject());
    HideForIdle(pauseButton->GetGameObject());
    HideForIdle(windView);
    // Checked here because GetGameObject is called on the panel itself; windView is already an
    // object, and HideForIdle does that check.
    if (questlinePanel) {
        HideForIdle(questlinePanel->GetGameObject());
    }
}

void GameScreen::HideForIdle(Ref<GameObject> part) {
    // Only parts that were on are remembered. A questline panel that was already off stays off
    // afterwards, and hiding twice adds no duplicates.
    if (part && part->IsActiveSelf()) {
        part->SetActive(false);
        _hiddenForIdle.push_back(part);
    }
}

void GameScreen::ToggleJoystick(bool active, bool immediately) {
    if (active && immediately) {
        joystick->ShowImmediately();
        speedSlider->ShowImmediately();
    } else if (active) {
        joystick->Show();
        speedSlider->Show();
    } else if (immediately) {
        joystick->HideImmediately();
        speedSlider->HideImmediately();
    } else {
        joystick->Hide();
        speedSlider->Hide();
    }
}

void GameScreen::SetJoystickBoardingMode(bool isBoarding) {
    joystick->SetBoardingMode(isBoarding);
    if (isBoarding) {
        speedSlider->Hide();
    } else {
        // Leaving boarding shows the slider whatever its state was before.
        speedSlider->Show();
    }
}

void GameScreen::PlayFlyResourceAnimation(int amount, Vector3 fromPosition, Vector3 toPosition, Sprite icon,
                                          const Callback<>& onCompleted,
                                          std::optional<Economy::CurrencyType> currencyType) {
    // Calls PlayUnscaled directly, since FliesInUnscaledTime is false for this screen.
    flyCurrencyAnimation->PlayUnscaled(amount, FlightSeconds, fromPosition, toPosition, std::move(icon),
                                       /*onCoinArrived=*/{}, onCompleted, {.currencyType = currencyType});
}

} // namespace Corvane::UI::Screens
