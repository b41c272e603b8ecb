/*
 * Tracks the level of one forge upgrade. An OnUpgradeChanged event only tells which upgrade
 * changed; SyncWithSave then reads the level from the save, as it also does on activation and
 * after a restore.
 */
#include "Scripts/Questlines/Corvane/Quests/UpgradeForgeQuestData.h"

#include "Scripts/Questlines/Corvane/MapTarget/QuestMapTargetContext.h"
#include "Scripts/Questlines/Corvane/MapTarget/SmithingQuestTargets.h"
#include "Scripts/Questlines/Corvane/Quests/QuestTracker.h"
#include "Scripts/Saves/ForgeUpgradesSave.h"
#include "Scripts/Structures/Smithing/Data/ForgeUpgradesConfig.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;
using ::Corvane::Structures::Smithing::ForgeUpgrade;

namespace {

class UpgradeForgeTracker final : public QuestTracker<UpgradeForgeQuestData> {
public:
    using QuestTracker::QuestTracker;

    // SyncWithSave passes the level on uncapped, so the cap is applied here.
    int CurrentProgress() const override { return Capped(Count()); }

    void Activate() override {
        Listen(_context.forgeUpgradesSave.OnUpgradeChanged, &UpgradeForgeTracker::HandleUpgradeChanged);
        // Picks up levels gained before the tracker was listening.
        SyncWithSave();
    }

    void RestoreProgress(int progress) override {
        RaiseTo(progress);
        // With 2 restored and level 3 in the save, this brings the progress to 3.
        SyncWithSave();
    }

private:
    void HandleUpgradeChanged(ForgeUpgrade upgrade) {
        // The event is shared by the forge's upgrades, so the others are filtered out.
        if (upgrade == _quest.upgradeType) {
            SyncWithSave();
        }
    }

    void SyncWithSave() { RaiseTo(_context.forgeUpgradesSave.GetUpgradeLevel(_quest.upgradeType)); }
};

} // namespace

Sprite UpgradeForgeQuestData::GetDisplayIcon(Core::QuestContext& context) const {
    const auto* const game = CorvaneQuestContext::Of(context);
    // Without a Corvane context or a forge config there is no icon to look up for the upgrade, so
    // the quest's own is returned, even if empty.
    return game != nullptr && game->forgeUpgradesConfig != nullptr
               ? IconOr(game->forgeUpgradesConfig->GetIcon(upgradeType))
               : icon;
}

Ref<Transform> UpgradeForgeQuestData::TryFindTarget(const MapTarget::QuestMapTargetContext& context) const {
    // The target depends on the player's position alone, not on upgradeType.
    return MapTarget::SmithingQuestTargets::TryFindForge(context.playerPosition);
}

std::unique_ptr<Core::IQuestTracker> UpgradeForgeQuestData::CreateGameTracker(CorvaneQuestContext& context) const {
    return std::make_unique<UpgradeForgeTracker>(*this, context);
}

} // namespace Questlines::Corvane::Quests
