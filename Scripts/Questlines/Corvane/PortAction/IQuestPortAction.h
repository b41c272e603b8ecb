#pragma once

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace Corvane::Inventory {
class InventoryManager;
}

namespace Questlines::Corvane::PortAction {

/// A quest that is done in port, and can open the place where.
class IQuestPortAction {
public:
    using DialogsManager = UISystem::Dialogs::DialogsManager;
    using InventoryManager = ::Corvane::Inventory::InventoryManager;

    virtual ~IQuestPortAction() = default;

    /// The inventory may be null.
    virtual void ExecutePortAction(DialogsManager& dialogsManager, InventoryManager* inventoryManager) const = 0;
};

} // namespace Questlines::Corvane::PortAction
