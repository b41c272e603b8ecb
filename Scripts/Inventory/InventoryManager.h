#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane::Saves {
class ShipsSave;
class TutorialSave;
} // namespace Corvane::Saves

namespace Corvane::UI::Dialogs {
class WeaponUpgradePopup;
}

namespace UISystem::Dialogs {
class BaseDialog;
class DialogsManager;
} // namespace UISystem::Dialogs

namespace Corvane::Inventory {

class InventoryBase;
class InventorySlot;
class PortInventory;
class ShipInventory;

/// Turns taps on the two inventories into moves: the first selects a weapon and offers to improve it, and the second
/// says where it goes.
class InventoryManager final : public Engine::Component {
public:
    Engine::Ref<PortInventory> portInventory;
    Engine::Ref<ShipInventory> shipInventory;

    void Construct(UISystem::Dialogs::DialogsManager& dialogsManager, Saves::ShipsSave& shipsSave,
                   const Saves::TutorialSave& tutorialSave);

    /// Taps the first mounted weapon of this model, and answers whether there is one.
    bool TrySelectEquippedWeapon(std::string_view weaponID);
    void ResetSelection();

private:
    void Awake() override;
    void Update() override;

    void HandleClick(InventoryBase& inventory, InventorySlot& slot);
    bool IsMoveTarget(const InventoryBase& inventory, const InventorySlot& slot) const;
    void MoveItem(InventoryBase& inventory, InventorySlot& slot);
    void Select(InventoryBase& inventory, InventorySlot& slot);
    void FetchUpgradePopup();
    void HandleDialogOpened(UISystem::Dialogs::BaseDialog& dialog);

    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
    Saves::ShipsSave* _shipsSave = nullptr;
    const Saves::TutorialSave* _tutorialSave = nullptr;
    Engine::Ref<InventorySlot> _selectedSlot;
    Engine::Ref<InventoryBase> _selectedInventory;
    Engine::Ref<UI::Dialogs::WeaponUpgradePopup> _upgradePopup;
};

} // namespace Corvane::Inventory
