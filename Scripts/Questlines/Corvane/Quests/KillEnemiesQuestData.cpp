/*
 * Counts the enemy ships that the player sinks and finds the nearest one that fits. The tracker
 * and the map search both use MatchesTarget, so they agree on the target.
 */
#include "Scripts/Questlines/Corvane/Quests/KillEnemiesQuestData.h"

#include "Scripts/Questlines/Corvane/MapTarget/QuestMapTargetContext.h"
#include "Scripts/Questlines/Corvane/Quests/QuestTracker.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;

namespace {

class KillEnemiesTracker final : public QuestTracker<KillEnemiesQuestData> {
public:
    using QuestTracker::QuestTracker;

    void Activate() override { Listen(_context.gameEvents.OnShipDestroyed, &KillEnemiesTracker::HandleKill); }

private:
    void HandleKill(const AIUnitModel* model, bool isPlayerKiller) {
        // Null is ruled out before the model is dereferenced, and sinkings by others are dropped
        // even when the model fits.
        if (model != nullptr && isPlayerKiller && _quest.MatchesTarget(*model)) {
            // Not capped, so the count can pass the target.
            Set(Count() + 1);
        }
    }
};

} // namespace

Sprite KillEnemiesQuestData::GetDisplayIcon() const {
    return IconOr(GetUnitIcon(targetUnit));
}

Ref<Transform> KillEnemiesQuestData::TryFindTarget(const MapTarget::QuestMapTargetContext& context) const {
    return context.FindNearestEnemyShip([this](const AIUnitModel& unit) { return MatchesTarget(unit); });
}

std::unique_ptr<Core::IQuestTracker> KillEnemiesQuestData::CreateGameTracker(CorvaneQuestContext& context) const {
    return std::make_unique<KillEnemiesTracker>(*this, context);
}

} // namespace Questlines::Corvane::Quests
