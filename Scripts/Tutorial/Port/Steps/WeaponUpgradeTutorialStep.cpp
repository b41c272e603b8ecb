/*
 * Points at a copy of the slot, opens the popup for its item once the slot is selected, and
 * completes when an upgrade is announced. Cleanup undoes whatever stage was reached, including an
 * open popup.
 */
#include "Scripts/Tutorial/Port/Steps/WeaponUpgradeTutorialStep.h"

#include "Engine/UI/RectTransform.h"
#include "Scripts/Inventory/InventorySlot.h"
#include "Scripts/UI/Dialogs/WeaponUpgradePopup.h"

namespace Corvane::Tutorial::Port::Steps {

using namespace Engine;
using Inventory::InventorySlot;
using UI::Dialogs::WeaponUpgradePopup;

WeaponUpgradeTutorialStep::WeaponUpgradeTutorialStep(Hand::TutorialHand& hand, RectTransform& container,
                                                     InventorySlot& targetSlot, WeaponUpgradePopup& upgradePopup)
    : PortTutorialStep(hand, container), _targetSlot(targetSlot), _upgradePopup(upgradePopup) {}

void WeaponUpgradeTutorialStep::Begin() {
    _targetClone = _targetSlot->Clone(*_transform);
    PointAt(_targetClone->GetRectTransform());
    _targetSlot->OnSelected.Add(_targetClone, &InventorySlot::Select);
    _targetSlot->OnSelected.Add(this, &WeaponUpgradeTutorialStep::HandleTargetSelected);
    _targetSlot->Disable();
}

void WeaponUpgradeTutorialStep::Cleanup() {
    if (_targetSlot) {
        _targetSlot->OnSelected.RemoveAll(this);
        _targetSlot->Enable();
    }
    // The event is static and not tied to this popup, so a handler left on it would stay after the
    // step.
    WeaponUpgradePopup::OnUpgraded().RemoveAll(this);
    Discard(std::exchange(_targetClone, nullptr));
    if (_upgradePopup && _upgradePopup->IsActiveAndEnabled()) {
        _upgradePopup->Hide({});
    }
}

void WeaponUpgradeTutorialStep::HandleTargetSelected() {
    // Answers one selection only: a second would add HandleUpgraded again, and one upgrade would
    // then call it twice.
    _targetSlot->OnSelected.RemoveAll(this);
    _upgradePopup->SetItem(_targetSlot->Item(), /*showUpgradeControls=*/true);
    _upgradePopup->ShowDialog({this, [this] { PointAt(*_upgradePopup->UpgradeButtonRect()); }});
    WeaponUpgradePopup::OnUpgraded().Add(this, &WeaponUpgradeTutorialStep::HandleUpgraded);
}

void WeaponUpgradeTutorialStep::HandleUpgraded() {
    _targetSlot->Deselect();
    // The manager cleans up again on completion; by then the copy's reference is empty.
    Cleanup();
    Complete();
}

} // namespace Corvane::Tutorial::Port::Steps
