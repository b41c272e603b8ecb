#pragma once

#include "Scripts/Questlines/Corvane/PortAction/IQuestPortAction.h"
#include "Scripts/Questlines/Corvane/Quests/CorvaneQuestData.h"

namespace Questlines::Corvane::Quests {

/// Bring one cannon of the target model to a level, on the target ship when there is one. Without a target model it
/// never makes progress.
class UpgradeCannonQuestData final : public CorvaneQuestData, public PortAction::IQuestPortAction {
public:
    const ShipModel* targetShipModel = nullptr;
    const CannonModel* targetModel = nullptr;
    int targetLevel = 3;

    UpgradeCannonQuestData() : CorvaneQuestData(Counts::WhilePending) {}

    void SetTargets(const ShipModel* shipModel, const CannonModel* cannonModel) {
        targetShipModel = shipModel;
        targetModel = cannonModel;
    }

    Engine::Sprite GetDisplayIcon() const override;
    int TargetCount() const override { return targetLevel; }
    std::optional<int> GetIconBadgeLevel() const override { return TargetCount(); }
    void ParseFromSheet(const Engine::CsvRow& row) override;
    void ExecutePortAction(DialogsManager& dialogsManager, InventoryManager* inventoryManager) const override;

private:
    std::unique_ptr<Core::IQuestTracker> CreateGameTracker(CorvaneQuestContext& context) const override;
};

} // namespace Questlines::Corvane::Quests
