#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Questlines/Core/IQuestActionHandler.h"

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace Corvane::Inventory {
class InventoryManager;
}

namespace Questlines::Corvane::PortAction {

/// In port, a tap on a quest opens the shop, or selects the cannon, that it is about.
class PortQuestActionHandler final : public Core::IQuestActionHandler {
public:
    explicit PortQuestActionHandler(UISystem::Dialogs::DialogsManager& dialogsManager)
        : _dialogsManager(&dialogsManager) {}

    bool TryHandleQuestAction(const Core::QuestData& questData) override;
    bool HasAction(const Core::QuestData& questData) const override;

private:
    UISystem::Dialogs::DialogsManager* _dialogsManager;
    Engine::Ref<::Corvane::Inventory::InventoryManager> _inventoryManager;
};

} // namespace Questlines::Corvane::PortAction
