/*
 * Gives the cannon quests their shared lookups: the weapons mounted on a ship, the icon of a
 * model, and the way from a quest to the right place in port.
 */
#include "Scripts/Questlines/Corvane/Quests/CannonTargets.h"

#include "Scripts/Data/ItemData.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Questlines/Corvane/CorvaneQuestContext.h"
#include "Scripts/Saves/ShipSaveData.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/UI/Dialogs/WeaponsShopDialog.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;
using ::Corvane::Data::ItemData;
using ::Corvane::Saves::ShipSaveData;

// The pointers are not owned and are good only while the weapons save keeps those weapons. Use
// them at once rather than storing them.
std::vector<const ItemData*> GetMountedWeapons(const CorvaneQuestContext& context, const ShipSaveData& ship) {
    std::vector<const ItemData*> weapons;
    for (const auto& mount : ship.equipment) {
        // A mount whose guid matches no owned weapon is skipped, so the result can be shorter than
        // the equipment list.
        if (const auto weapon =
                ::Corvane::Saves::FindEntry(context.weaponsSave.OwnedWeapons(), &ItemData::guid, mount->guid)) {
            weapons.push_back(weapon.get());
        }
    }
    return weapons;
}

void SelectCannonOrOpenArmory(const CannonModel* model, UISystem::Dialogs::DialogsManager& dialogsManager,
                              ::Corvane::Inventory::InventoryManager* inventoryManager) {
    // The null checks come first because the selection needs both pointers. A failed selection
    // also ends in the shop.
    if (model == nullptr || inventoryManager == nullptr || !inventoryManager->TrySelectEquippedWeapon(model->id)) {
        dialogsManager.OpenDialog<::Corvane::UI::Dialogs::WeaponsShopDialog>();
    }
}

Sprite GetCannonIcon(const CannonModel* model) {
    return model != nullptr ? model->icon : Sprite();
}

} // namespace Questlines::Corvane::Quests
