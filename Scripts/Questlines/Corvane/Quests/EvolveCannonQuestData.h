#pragma once

#include "Scripts/Questlines/Corvane/PortAction/IQuestPortAction.h"
#include "Scripts/Questlines/Corvane/Quests/CorvaneQuestData.h"

namespace Questlines::Corvane::Quests {

/// Evolve cannons, or the target model, into something better. Mounted ones that have evolved already count too: those
/// on the target ship, when there is one.
class EvolveCannonQuestData final : public CorvaneQuestData, public PortAction::IQuestPortAction {
public:
    const ShipModel* targetShipModel = nullptr;
    const CannonModel* targetModel = nullptr;

    EvolveCannonQuestData() : CorvaneQuestData(Counts::WhilePending) {}

    void SetTargets(const ShipModel* shipModel, const CannonModel* cannonModel) {
        targetShipModel = shipModel;
        targetModel = cannonModel;
    }

    Engine::Sprite GetDisplayIcon() const override;
    void ExecutePortAction(DialogsManager& dialogsManager, InventoryManager* inventoryManager) const override;

private:
    std::unique_ptr<Core::IQuestTracker> CreateGameTracker(CorvaneQuestContext& context) const override;
};

} // namespace Questlines::Corvane::Quests
