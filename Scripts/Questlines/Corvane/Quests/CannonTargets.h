#pragma once

#include "Scripts/Questlines/Corvane/Quests/CorvaneQuestData.h"

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace Corvane::Inventory {
class InventoryManager;
}

namespace Corvane::Data {
struct ItemData;
}

namespace Questlines::Corvane::Quests {

/// The weapons on the owned ship of this model; for null, those on every owned ship.
std::vector<const ::Corvane::Data::ItemData*> GetMountedWeapons(const CorvaneQuestContext& context,
                                                                const ShipModel* ship);

/// Selects a mounted cannon of this model, and otherwise opens the armory. The model and the inventory may be null.
void SelectCannonOrOpenArmory(const CannonModel* model, UISystem::Dialogs::DialogsManager& dialogsManager,
                              ::Corvane::Inventory::InventoryManager* inventoryManager);

Engine::Sprite GetCannonIcon(const CannonModel* model);

} // namespace Questlines::Corvane::Quests
