#pragma once

#include "Scripts/Questlines/Corvane/PortAction/IQuestPortAction.h"
#include "Scripts/Questlines/Corvane/Quests/CorvaneQuestData.h"

namespace Questlines::Corvane::Quests {

/// Bring a stat of the target ship to a level. Without a target, the levels of all owned ships add up.
class UpgradeStatQuestData final : public CorvaneQuestData, public PortAction::IQuestPortAction {
public:
    const ShipModel* targetShipModel = nullptr;
    StatsSystem::Data::StatType statType{};

    UpgradeStatQuestData() : CorvaneQuestData(Counts::WhilePending) {}

    void SetTargets(const ShipModel* shipModel, StatsSystem::Data::StatType stat) {
        targetShipModel = shipModel;
        statType = stat;
    }

    Engine::Sprite GetDisplayIcon() const override;
    std::optional<int> GetIconBadgeLevel() const override { return TargetCount(); }
    void ExecutePortAction(DialogsManager& dialogsManager, InventoryManager* inventoryManager) const override;

private:
    std::unique_ptr<Core::IQuestTracker> CreateGameTracker(CorvaneQuestContext& context) const override;
};

} // namespace Questlines::Corvane::Quests
