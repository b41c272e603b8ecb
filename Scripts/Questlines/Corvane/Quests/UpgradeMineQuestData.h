/*
 * Declares the data of a quest to upgrade a mine, which also gives the map a target and creates
 * the tracker.
 */
#pragma once

#include "Scripts/Questlines/Corvane/MapTarget/IQuestMapTarget.h"
#include "Scripts/Questlines/Corvane/Quests/CorvaneQuestData.h"

namespace Questlines::Corvane::Quests {

/// Upgrade one mine this many times.
class UpgradeMineQuestData final : public CorvaneQuestData, public MapTarget::IQuestMapTarget {
public:
    // Null lets any mine count. The tracker compares addresses, so this must be the very config
    // object the mine in the scene returns.
    const MineConfig* targetMine = nullptr;

    UpgradeMineQuestData() : CorvaneQuestData(Counts::WhilePending) {}

    void SetTargetMine(const MineConfig* mine) { targetMine = mine; }

    Engine::Sprite GetDisplayIcon() const override;
    // The level equals the number of upgrades, so the count can serve as the badge.
    std::optional<int> GetIconBadgeLevel() const override { return TargetCount(); }
    Engine::Ref<Engine::Transform> TryFindTarget(const MapTarget::QuestMapTargetContext& context) const override;

private:
    std::unique_ptr<Core::IQuestTracker> CreateGameTracker(CorvaneQuestContext& context) const override;
};

} // namespace Questlines::Corvane::Quests
