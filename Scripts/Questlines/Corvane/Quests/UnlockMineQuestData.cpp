/*
 * Tracks a quest to own a mine. With a target mine, the tracker keeps a count that goes to 1 once
 * that mine has level 0 or higher. Without one, progress is the number of owned mines in the save,
 * and mine events only announce that it may have changed.
 */
#include "Scripts/Questlines/Corvane/Quests/UnlockMineQuestData.h"

#include "Scripts/Questlines/Core/QuestIconDefaults.h"
#include "Scripts/Questlines/Corvane/MapTarget/QuestMapTargetContext.h"
#include "Scripts/Questlines/Corvane/MapTarget/SmithingQuestTargets.h"
#include "Scripts/Questlines/Corvane/Quests/QuestTracker.h"
#include "Scripts/Saves/MinesSave.h"
#include "Scripts/Structures/Smithing/Mine.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;

namespace {

class UnlockMineTracker final : public QuestTracker<UnlockMineQuestData> {
public:
    using QuestTracker::QuestTracker;

    int CurrentProgress() const override {
        // Without a target the stored count plays no part in the result.
        return Capped(_quest.targetMine != nullptr ? Count() : _context.minesSave.OwnedMineCount());
    }

    void Activate() override {
        Listen(_context.gameEvents.OnMineLevelChanged, &UnlockMineTracker::HandleMineLevelChanged);
        // Catches a target mine that was unlocked before the tracker began to listen.
        ScanLoadedScene();
    }

    // A target mine is either unlocked or not, so a saved 3 becomes 1. Zero or less keeps the
    // present count.
    void RestoreProgress(int progress) override { Set(progress > 0 ? 1 : Count()); }

private:
    void HandleMineLevelChanged(const MineConfig* mine, int level) {
        // Level 0 already counts as unlocked; only negative levels are turned away.
        if (mine == nullptr || level < 0) {
            return;
        }
        if (_quest.targetMine == nullptr) {
            // Nothing is stored here: listeners are told to ask CurrentProgress again, which reads
            // the save.
            OnProgressChanged.Raise();
        } else if (mine == _quest.targetMine) {
            RaiseTo(1);
        }
    }

    void ScanLoadedScene() {
        for (const auto& mine : MapTarget::SmithingQuestTargets::FindMines()) {
            // Without a target this matches only a mine with a null config, which the handler
            // ignores.
            if (mine->Config() == _quest.targetMine) {
                HandleMineLevelChanged(mine->Config(), mine->Level());
            }
        }
    }
};

} // namespace

Sprite UnlockMineQuestData::GetDisplayIcon() const {
    return IconOr(Core::QuestIconDefaults::Instance().mineIcon);
}

Ref<Transform> UnlockMineQuestData::TryFindTarget(const MapTarget::QuestMapTargetContext& context) const {
    return MapTarget::SmithingQuestTargets::TryFindMine(targetMine, context.playerPosition);
}

std::unique_ptr<Core::IQuestTracker> UnlockMineQuestData::CreateGameTracker(CorvaneQuestContext& context) const {
    return std::make_unique<UnlockMineTracker>(*this, context);
}

} // namespace Questlines::Corvane::Quests
