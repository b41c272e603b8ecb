/*
 * Holds the target of a demolition quest and the test that its tracker and map search share.
 */
#pragma once

#include "Scripts/Questlines/Corvane/MapTarget/IQuestMapTarget.h"
#include "Scripts/Questlines/Corvane/Quests/CorvaneQuestData.h"

namespace Questlines::Corvane::Quests {

/// Raze forts. Only those that the player brings down count.
class DestroyBuildingQuestData final : public CorvaneQuestData, public MapTarget::IQuestMapTarget {
public:
    bool anyBuilding = false;
    // Not owned. Null has the same effect on matching as anyBuilding.
    const BuildingModel* targetBuilding = nullptr;

    void SetTargetBuilding(bool any, const BuildingModel* building) {
        anyBuilding = any;
        targetBuilding = building;
    }

    Engine::Sprite GetDisplayIcon() const override;
    std::optional<int> GetTargetLevel() const override;
    // A set anyBuilding wins even over a target that is also set. Otherwise buildings are compared
    // by address, so the target must be the same model object that the game uses.
    bool MatchesTarget(const BuildingModel* building) const {
        return anyBuilding || targetBuilding == nullptr || building == targetBuilding;
    }
    Engine::Ref<Engine::Transform> TryFindTarget(const MapTarget::QuestMapTargetContext& context) const override;

private:
    std::unique_ptr<Core::IQuestTracker> CreateGameTracker(CorvaneQuestContext& context) const override;
};

} // namespace Questlines::Corvane::Quests
