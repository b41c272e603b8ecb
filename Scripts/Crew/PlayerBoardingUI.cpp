/*
 * Ties the boarding buttons to what the selector and the boarding report. A ship that the selector
 * adds gets an action on its button, and docking range switches that button between pressable and
 * icon. Both go through FindOfferedButton, so nothing is offered during a boarding or for a ship
 * that cannot be taken. The start and end of a boarding and a change of the skirmish hide all
 * buttons, until a later selector event brings one back.
 */
#include "Scripts/Crew/PlayerBoardingUI.h"

#include "Scripts/Crew/BoardingController.h"
#include "Scripts/Crew/BoardingTargetSelector.h"
#include "Scripts/Crew/CrewSkirmishManager.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/UI/Buttons/BoardingButtonController.h"
#include "Scripts/Units/UnitEntity.h"

namespace Corvane::Crew {

using namespace Engine;
using Interfaces::IShipUnit;
using Units::UnitEntity;

bool PlayerBoardingUI::IsTargetBoardable(UnitKey target) {
    const ShipRef ship = target.As<IShipUnit>();
    return ship && !ship->IsDead() && !ship->IsBoarded() && ship->IsBoardable();
}

void PlayerBoardingUI::RestoreBoardingButtons() {
    for (const auto& [unit, button] : _boardingButtons) {
        ShowBoardingItem(button);
    }
}

void PlayerBoardingUI::Start() {
    // With boarding switched off, nothing below is subscribed, so the handlers stay idle.
    if (!_gameSettings->enableBoarding) {
        return;
    }
    selector->Init(unitEntity);
    selector->OnUnitAdded.Add(this, &PlayerBoardingUI::HandleUnitAdded);
    selector->OnUnitRemoved.Add(this, &PlayerBoardingUI::HandleUnitRemoved);
    selector->OnUnitEnteredDockingRange.Add(this, &PlayerBoardingUI::HandleEnteredDockingRange);
    selector->OnUnitLeftDockingRange.Add(this, &PlayerBoardingUI::HandleLeftDockingRange);
    boarding->skirmish->OnSkirmishStateChanged.Add(this, &PlayerBoardingUI::RestoreBoardingButtons);
    boarding->OnBoardingStarted.Add(this, &PlayerBoardingUI::RestoreBoardingButtons);
    boarding->OnBoardingFinished.Add(this, &PlayerBoardingUI::RestoreBoardingButtons);
}

void PlayerBoardingUI::ShowBoardingItem(ButtonRef button) {
    if (button) {
        button->Hide();
    }
}

// A unit without a registered button gives an empty result too, so callers need only test what
// they get.
PlayerBoardingUI::ButtonRef PlayerBoardingUI::FindOfferedButton(UnitKey unit) const {
    return !boarding->IsBoarding() && IsTargetBoardable(unit) ? _boardingButtons.GetOr(unit) : nullptr;
}

void PlayerBoardingUI::HandleUnitAdded(Ref<UnitEntity> unit) {
    const ButtonRef button = _boardingButtons.GetOr(unit);
    const ShipRef ship = unit.As<IShipUnit>();
    if (!button || !ship) {
        return;
    }
    button->SetAction({this, [this, ship] { boarding->StartBoarding(ship); }});
    ShowBoardingItem(button);
    // Subscribed under this owner, so that RemoveAll in HandleUnitRemoved can drop it again.
    ship->OnBecomeBoardable.Add(this, [button] { ShowBoardingItem(button); });
}

void PlayerBoardingUI::HandleUnitRemoved(Ref<UnitEntity> unit) {
    const ButtonRef button = _boardingButtons.GetOr(unit);
    const ShipRef ship = unit.As<IShipUnit>();
    if (!button || !ship) {
        return;
    }
    // The action is cleared even if the ship can still be boarded; its icon then stays as a mere
    // marker.
    button->SetAction({});
    FindOfferedButton(unit) ? button->ShowIcon() : button->Hide();
    ship->OnBecomeBoardable.RemoveAll(this);
}

void PlayerBoardingUI::HandleEnteredDockingRange(Ref<UnitEntity> unit) {
    if (const ButtonRef button = FindOfferedButton(unit)) {
        button->ShowButton();
    }
}

void PlayerBoardingUI::HandleLeftDockingRange(Ref<UnitEntity> unit) {
    if (const ButtonRef button = FindOfferedButton(unit)) {
        button->ShowIcon();
    }
}

} // namespace Corvane::Crew
