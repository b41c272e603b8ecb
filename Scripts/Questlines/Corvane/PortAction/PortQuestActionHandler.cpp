/*
 * Handles taps on quests that implement IQuestPortAction and declines all others, so that the
 * caller can tell whether anything was done.
 */
#include "Scripts/Questlines/Corvane/PortAction/PortQuestActionHandler.h"

#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Questlines/Core/QuestData.h"
#include "Scripts/Questlines/Corvane/PortAction/IQuestPortAction.h"

namespace Questlines::Corvane::PortAction {

using namespace Engine;

bool PortQuestActionHandler::TryHandleQuestAction(const Core::QuestData& questData) {
    // Succeeds only if the quest's concrete class also implements the interface. HasAction makes
    // the same test, so the two agree.
    const auto* const action = dynamic_cast<const IQuestPortAction*>(&questData);
    if (action == nullptr) {
        return false;
    }
    // Looked up on first use and again whenever the reference is empty. The action accepts null if
    // none is found.
    if (!_inventoryManager) {
        _inventoryManager = FindInScene<::Corvane::Inventory::InventoryManager>();
    }
    action->ExecutePortAction(*_dialogsManager, _inventoryManager.Get());
    return true;
}

bool PortQuestActionHandler::HasAction(const Core::QuestData& questData) const {
    return dynamic_cast<const IQuestPortAction*>(&questData) != nullptr;
}

} // namespace Questlines::Corvane::PortAction
