/*
 * Carries out selecting and moving weapons by taps on the port and ship inventories. A tap becomes
 * a move if it can, else a selection, else a reset. The selected slot and its inventory are set
 * together in Select and cleared together in ResetSelection, so code that finds a slot may rely on
 * the inventory. The upgrade popup follows the selection, and closing it ends the selection.
 */
#include "Scripts/Inventory/InventoryManager.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/UiHitTest.h"
#include "Scripts/Inventory/InventorySlot.h"
#include "Scripts/Inventory/PortInventory.h"
#include "Scripts/Inventory/ShipInventory.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/UI/Dialogs/WeaponUpgradePopup.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"

namespace Corvane::Inventory {

using namespace Engine;

void InventoryManager::Construct(UISystem::Dialogs::DialogsManager& dialogsManager, Saves::ShipsSave& shipsSave,
                                 const Saves::TutorialSave& tutorialSave) {
    _dialogsManager = &dialogsManager;
    _shipsSave = &shipsSave;
    _tutorialSave = &tutorialSave;
}

bool InventoryManager::TrySelectEquippedWeapon(std::string_view weaponID) {
    for (const Ref<InventorySlot>& slot : shipInventory->slots) {
        if (!slot->IsEmpty() && slot->Item()->id == weaponID) {
            // An occupied ship slot is not a move target, so this simulated tap cannot move a
            // weapon that was selected before.
            HandleClick(*shipInventory, *slot);
            return true;
        }
    }
    return false;
}

void InventoryManager::ResetSelection() {
    if (_upgradePopup) {
        _upgradePopup->HideDialog();
    }
    _selectedInventory = nullptr;
    // The member is emptied before Deselect raises its event, so a listener that calls back here
    // finds no slot to deselect twice.
    if (const Ref<InventorySlot> slot = std::exchange(_selectedSlot, nullptr)) {
        slot->Deselect();
    }
}

void InventoryManager::Awake() {
    InventoryBase::OnClick().Add(this, &InventoryManager::HandleClick);
    _dialogsManager->OnOpenDialog.Add(this, &InventoryManager::HandleDialogOpened);
}

void InventoryManager::Update() {
    const std::span<const Touch> touches = Input::Touches();
    // Only a touch that has just begun over no UI counts; one on a slot is left to HandleClick.
    if (_selectedSlot && !touches.empty() && touches.front().phase == TouchPhase::Began &&
        !UiHitTest::Top(touches.front().position)) {
        ResetSelection();
    }
}

void InventoryManager::HandleClick(InventoryBase& inventory, InventorySlot& slot) {
    // The move is tested first, because a filled port slot can be both a destination for a ship's
    // weapon and a weapon to select.
    if (IsMoveTarget(inventory, slot)) {
        MoveItem(inventory, slot);
    } else if (!slot.IsEmpty() && _selectedSlot != &slot) {
        Select(inventory, slot);
    } else if (_selectedSlot) {
        ResetSelection();
    }
}

bool InventoryManager::IsMoveTarget(const InventoryBase& inventory, const InventorySlot& slot) const {
    if (!_selectedSlot || _selectedSlot == &slot || _selectedSlot->IsEmpty()) {
        return false;
    }
    // A ship's weapon may go to any port slot, filled or not, but a tap from port to port is no
    // move. A ship slot must be empty, whichever inventory the weapon comes from.
    return &inventory == portInventory.Get() ? _selectedInventory == shipInventory : slot.IsEmpty();
}

void InventoryManager::MoveItem(InventoryBase& inventory, InventorySlot& slot) {
    // This copy of the shared pointer keeps the weapon alive between removal and addition. The
    // save comes after both, so it is never made halfway through a move.
    const InventoryBase::Item item = _selectedSlot->Item();
    _selectedInventory->RemoveItem(item);
    inventory.AddItem(item, &slot);
    ResetSelection();
    SerializationExtensions::Save(*_shipsSave);
}

void InventoryManager::Select(InventoryBase& inventory, InventorySlot& slot) {
    if (_selectedSlot) {
        // Only the old slot is released here; ResetSelection would also hide the popup, which is
        // about to take the new item.
        _selectedSlot->Deselect();
    }
    _selectedInventory = inventory;
    _selectedSlot = slot;
    slot.Select();

    // Until the equipment tutorial is completed, weapons can be selected but the popup is not
    // fetched.
    if (!_upgradePopup && _tutorialSave->IsTutorialCompleted(Saves::TutorialType::Equipment)) {
        FetchUpgradePopup();
    }
    if (_upgradePopup) {
        _upgradePopup->SetItem(slot.Item(), true);
        _upgradePopup->ShowDialog();
    }
}

void InventoryManager::FetchUpgradePopup() {
    _upgradePopup = _dialogsManager->GetDialog<UI::Dialogs::WeaponUpgradePopup>();
    // A popup once found is kept, so this subscription is not repeated at each selection. If none
    // is found, the next selection tries again.
    if (_upgradePopup) {
        _upgradePopup->OnClose.Add(this, &InventoryManager::ResetSelection);
    }
}

void InventoryManager::HandleDialogOpened(UISystem::Dialogs::BaseDialog& dialog) {
    // The popup is exempt, or its own opening could clear the selection it was opened for.
    if (&dialog != _upgradePopup.Get()) {
        ResetSelection();
    }
}

} // namespace Corvane::Inventory
