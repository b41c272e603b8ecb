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

namespace Corvane::Saves {
struct ShipSaveData;
}

namespace Questlines::Corvane::Quests {

/// The weapons mounted on that ship.
std::vector<const ::Corvane::Data::ItemData*> GetMountedWeapons(const CorvaneQuestContext& context,
                                                                const ::Corvane::Saves::ShipSaveData& ship);

/// Selects a mounted cannon of this model, and otherwise opens the armory. The model and the inventory may be null.
void SelectCannonOrOpenArmory(const CannonModel* model, UISystem::Dialogs::DialogsManager& dialogsManager,
                              ::Corvane::Inventory::InventoryManager* inventoryManager);

Engine::Sprite GetCannonIcon(const CannonModel* model);

} // namespace Questlines::Corvane::Quests
