#pragma once

#include "Scripts/Questlines/Corvane/Quests/CorvaneQuestData.h"

namespace Questlines::Corvane::Quests {

/// Buy ships. With a target model, owning that ship is enough.
class BuyShipQuestData final : public CorvaneQuestData {
public:
    const ShipModel* targetModel = nullptr;

    BuyShipQuestData() : CorvaneQuestData(Counts::WhilePending) {}

    void SetTargetModel(const ShipModel* model) { targetModel = model; }

    Engine::Sprite GetDisplayIcon() const override;

private:
    std::unique_ptr<Core::IQuestTracker> CreateGameTracker(CorvaneQuestContext& context) const override;
};

} // namespace Questlines::Corvane::Quests
