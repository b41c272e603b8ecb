/*
 * Adds up the ore that the player collects, from one mine or from any, and finds a mine for the
 * map. The tracker keeps the full sum and caps it only when asked for its progress.
 */
#include "Scripts/Questlines/Corvane/Quests/CollectOreQuestData.h"

#include "Scripts/Questlines/Core/QuestIconDefaults.h"
#include "Scripts/Questlines/Corvane/MapTarget/QuestMapTargetContext.h"
#include "Scripts/Questlines/Corvane/MapTarget/SmithingQuestTargets.h"
#include "Scripts/Questlines/Corvane/Quests/QuestTracker.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;

namespace {

class CollectOreTracker final : public QuestTracker<CollectOreQuestData> {
public:
    using QuestTracker::QuestTracker;

    // With a target of 10 and a count of 8, a load of 5 stores 13 and reports 10.
    int CurrentProgress() const override { return Capped(Count()); }
    void Activate() override { Listen(_context.gameEvents.OnOreCollected, &CollectOreTracker::HandleOreCollected); }
    // Keeps the larger number, and unlike RaiseTo raises OnProgressChanged even when nothing
    // changed.
    void RestoreProgress(int progress) override { Set(std::max(Count(), progress)); }

private:
    void HandleOreCollected(const MineConfig* mine, int amount) {
        // Amounts of zero or less are dropped, so the sum cannot fall. Mines are compared by
        // address.
        if (amount > 0 && (_quest.targetMine == nullptr || mine == _quest.targetMine)) {
            Set(Count() + amount);
        }
    }
};

} // namespace

Sprite CollectOreQuestData::GetDisplayIcon() const {
    return IconOr(Core::QuestIconDefaults::Instance().oreIcon);
}

Ref<Transform> CollectOreQuestData::TryFindTarget(const MapTarget::QuestMapTargetContext& context) const {
    return MapTarget::SmithingQuestTargets::TryFindMine(targetMine, context.playerPosition);
}

std::unique_ptr<Core::IQuestTracker> CollectOreQuestData::CreateGameTracker(CorvaneQuestContext& context) const {
    return std::make_unique<CollectOreTracker>(*this, context);
}

} // namespace Questlines::Corvane::Quests
