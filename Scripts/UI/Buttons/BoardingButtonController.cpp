/*
 * Puts a boarding button over an enemy ship and passes show, hide and click requests on to it. The
 * button is made from a template the first time something has to be shown, so the Show calls go
 * through NeedButton, while the others leave the button alone when there is none. Offset and
 * action are kept in the controller's own fields and applied when the button is made, so they may
 * be set beforehand. Start registers the controller with the boarding interface found under the
 * player, and OnDestroy takes it out again.
 */
#include "Scripts/UI/Buttons/BoardingButtonController.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Crew/PlayerBoardingUI.h"
#include "Scripts/UI/Buttons/BoardingAttachedButton.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Units/ShipUnitEntity.h"

namespace Corvane::UI::Buttons {

using namespace Engine;

void BoardingButtonController::Start() {
    if (!model) {
        return;
    }
    if (const Ref<Crew::PlayerBoardingUI> boardingUI = GetBoardingUI()) {
        boardingUI->RegisterButton(model, this);
    }
    model->OnDeath.Add(this, &BoardingButtonController::Hide);
    model->OnBoardableReset.Add(this, &BoardingButtonController::Hide);
}

void BoardingButtonController::LateUpdate() {
    if (_buttonInstance) {
        _buttonInstance->UpdateMovement();
    }
}

void BoardingButtonController::OnDestroy() {
    if (const Ref<Crew::PlayerBoardingUI> boardingUI = GetBoardingUI()) {
        boardingUI->UnregisterButton(model);
    }
    // The button hangs under the game screen, not under this object, so it has to be destroyed
    // separately.
    if (_buttonInstance) {
        _buttonInstance->GetGameObject().Destroy();
    }
}

void BoardingButtonController::Init(const Callback<>& onClickAction) {
    if (!_buttonInstance) {
        _buttonInstance = buttonTemplate.Instantiate(_screenManager->GetScreen<Screens::GameScreen>()->worldComponents);
    }
    _buttonInstance->Init(GetTransform());
    _buttonInstance->SetParams(offset, scale);
    // SetAction assigns OnClick instead of adding to it, so repeated calls never stack handlers.
    // An empty argument falls back to the action stored earlier.
    SetAction(onClickAction ? onClickAction : _storedAction);
}

void BoardingButtonController::SetOffset(Vector3 newOffset) {
    offset = newOffset;
    if (_buttonInstance) {
        _buttonInstance->SetParams(offset, scale);
    }
}

void BoardingButtonController::SetAction(const Callback<>& onClickAction) {
    _storedAction = onClickAction;
    if (_buttonInstance) {
        _buttonInstance->OnClick = _storedAction;
    }
}

void BoardingButtonController::ShowIcon() {
    NeedButton().ShowIcon();
}

void BoardingButtonController::ShowButton() {
    NeedButton().ShowButton();
}

void BoardingButtonController::ShowSkirmishIcon() {
    NeedButton().ShowSkirmishIcon();
}

void BoardingButtonController::Hide() {
    if (_buttonInstance) {
        _buttonInstance->Hide(/*immediately=*/false);
    }
}

// Unlike offset and action, this is not remembered: a call before the button exists has no effect
// later.
void BoardingButtonController::SetInteractable(bool isInteractable) {
    if (_buttonInstance) {
        _buttonInstance->button->SetInteractable(isInteractable);
    }
}

BoardingAttachedButton& BoardingButtonController::NeedButton() {
    if (!_buttonInstance) {
        Init();
    }
    return *_buttonInstance;
}

Ref<Crew::PlayerBoardingUI> BoardingButtonController::GetBoardingUI() const {
    const Ref<Units::UnitEntity> player = _unitsRegistry->Player();
    return player ? player->GetComponentInChildren<Crew::PlayerBoardingUI>() : nullptr;
}

} // namespace Corvane::UI::Buttons
