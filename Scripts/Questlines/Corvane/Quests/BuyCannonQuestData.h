#pragma once

#include "Scripts/Questlines/Corvane/PortAction/IQuestPortAction.h"
#include "Scripts/Questlines/Corvane/Quests/CorvaneQuestData.h"

namespace Questlines::Corvane::Quests {

/// Get cannons. With a target model, those that the player owns already count too.
class BuyCannonQuestData final : public CorvaneQuestData, public PortAction::IQuestPortAction {
public:
    const CannonModel* targetModel = nullptr;

    BuyCannonQuestData() : CorvaneQuestData(Counts::WhilePending) {}

    void SetTargetModel(const CannonModel* model) { targetModel = model; }

    Engine::Sprite GetDisplayIcon() const override;
    void ExecutePortAction(DialogsManager& dialogsManager, InventoryManager* inventoryManager) const override;

private:
    std::unique_ptr<Core::IQuestTracker> CreateGameTracker(CorvaneQuestContext& context) const override;
};

} // namespace Questlines::Corvane::Quests
