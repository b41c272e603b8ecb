/*
 * Counts smelted ore for a quest. The data class creates the tracker, which adds the amount of
 * each OnOreSmelted event to a running count, and it points the map at a forge chosen by the
 * player's position.
 */
#include "Scripts/Questlines/Corvane/Quests/SmeltOreQuestData.h"

#include "Scripts/Questlines/Core/QuestIconDefaults.h"
#include "Scripts/Questlines/Corvane/MapTarget/QuestMapTargetContext.h"
#include "Scripts/Questlines/Corvane/MapTarget/SmithingQuestTargets.h"
#include "Scripts/Questlines/Corvane/Quests/QuestTracker.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;

namespace {

class SmeltOreTracker final : public QuestTracker<SmeltOreQuestData> {
public:
    using QuestTracker::QuestTracker;

    // Set stores the raw sum, so the cap is applied here, on reading.
    int CurrentProgress() const override { return Capped(Count()); }
    void Activate() override { Listen(_context.gameEvents.OnOreSmelted, &SmeltOreTracker::HandleOreSmelted); }
    // The larger value wins: with 5 counted, restoring 3 keeps 5 and restoring 8 gives 8.
    void RestoreProgress(int progress) override { Set(std::max(Count(), progress)); }

private:
    void HandleOreSmelted(int amount) {
        // Zero and negative amounts are dropped, so an event can't lower the count.
        if (amount > 0) {
            Set(Count() + amount);
        }
    }
};

} // namespace

Sprite SmeltOreQuestData::GetDisplayIcon() const {
    return IconOr(Core::QuestIconDefaults::Instance().forgeIcon);
}

Ref<Transform> SmeltOreQuestData::TryFindTarget(const MapTarget::QuestMapTargetContext& context) const {
    return MapTarget::SmithingQuestTargets::TryFindForge(context.playerPosition);
}

std::unique_ptr<Core::IQuestTracker> SmeltOreQuestData::CreateGameTracker(CorvaneQuestContext& context) const {
    return std::make_unique<SmeltOreTracker>(*this, context);
}

} // namespace Questlines::Corvane::Quests
