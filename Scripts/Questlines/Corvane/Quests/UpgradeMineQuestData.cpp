/*
 * Tracks how often a mine has been upgraded, taking its level as the number of upgrades.
 * Activation subscribes to OnMineLevelChanged and then sends the mines found in the scene through
 * the same handler, so earlier upgrades count too.
 */
#include "Scripts/Questlines/Corvane/Quests/UpgradeMineQuestData.h"

#include "Scripts/Questlines/Core/QuestIconDefaults.h"
#include "Scripts/Questlines/Corvane/MapTarget/QuestMapTargetContext.h"
#include "Scripts/Questlines/Corvane/MapTarget/SmithingQuestTargets.h"
#include "Scripts/Questlines/Corvane/Quests/QuestTracker.h"
#include "Scripts/Structures/Smithing/Mine.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;

namespace {

class UpgradeMineTracker final : public QuestTracker<UpgradeMineQuestData> {
public:
    using QuestTracker::QuestTracker;

    // The handler passes levels on uncapped, so the cap is applied here.
    int CurrentProgress() const override { return Capped(Count()); }
    // The restored value can only raise the count, so a scan that already found 3 is not undone by
    // a saved 2.
    void RestoreProgress(int progress) override { RaiseTo(progress); }

    void Activate() override {
        Listen(_context.gameEvents.OnMineLevelChanged, &UpgradeMineTracker::HandleMineLevelChanged);
        ScanLoadedScene();
    }

private:
    void HandleMineLevelChanged(const MineConfig* mine, int level) {
        // Without a target any mine qualifies, but the best single one decides: levels 2 and 4
        // give 4, not 6.
        if (mine != nullptr && (_quest.targetMine == nullptr || mine == _quest.targetMine)) {
            // An owned mine at level 0 has no upgrades yet and gives 0, the same as one that is
            // not owned.
            RaiseTo(ToUpgradeCount(level));
        }
    }

    /// A mine that is not owned has the level -1.
    static int ToUpgradeCount(int level) { return std::max(0, level); }

    void ScanLoadedScene() {
        for (const auto& mine : MapTarget::SmithingQuestTargets::FindMines()) {
            // No filter is needed here, because the handler drops mines without a config and those
            // off target.
            HandleMineLevelChanged(mine->Config(), mine->Level());
        }
    }
};

} // namespace

Sprite UpgradeMineQuestData::GetDisplayIcon() const {
    return IconOr(Core::QuestIconDefaults::Instance().mineIcon);
}

Ref<Transform> UpgradeMineQuestData::TryFindTarget(const MapTarget::QuestMapTargetContext& context) const {
    return MapTarget::SmithingQuestTargets::TryFindMine(targetMine, context.playerPosition);
}

std::unique_ptr<Core::IQuestTracker> UpgradeMineQuestData::CreateGameTracker(CorvaneQuestContext& context) const {
    return std::make_unique<UpgradeMineTracker>(*this, context);
}

} // namespace Questlines::Corvane::Quests
