/*
 * Declares the data of a quest to raise one forge upgrade, which also gives the map a target and
 * creates the tracker.
 */
#pragma once

#include "Scripts/Questlines/Corvane/MapTarget/IQuestMapTarget.h"
#include "Scripts/Questlines/Corvane/Quests/CorvaneQuestData.h"
#include "Scripts/Structures/Smithing/ForgeUpgrade.h"

namespace Questlines::Corvane::Quests {

/// Bring one of the forge's upgrades to a level.
class UpgradeForgeQuestData final : public CorvaneQuestData, public MapTarget::IQuestMapTarget {
public:
    using ForgeUpgrade = ::Corvane::Structures::Smithing::ForgeUpgrade;

    // Holds the enum's zero value until it is set.
    ForgeUpgrade upgradeType{};

    UpgradeForgeQuestData() : CorvaneQuestData(Counts::WhilePending) {}

    void SetTargetUpgrade(ForgeUpgrade upgrade) { upgradeType = upgrade; }

    using QuestData::GetDisplayIcon;
    // Takes the context because the icon comes from the game's forge config. The using-declaration
    // keeps the inherited overloads visible, which this override would otherwise hide.
    Engine::Sprite GetDisplayIcon(Core::QuestContext& context) const override;
    // The target count is a level here.
    std::optional<int> GetIconBadgeLevel() const override { return TargetCount(); }
    Engine::Ref<Engine::Transform> TryFindTarget(const MapTarget::QuestMapTargetContext& context) const override;

private:
    std::unique_ptr<Core::IQuestTracker> CreateGameTracker(CorvaneQuestContext& context) const override;
};

} // namespace Questlines::Corvane::Quests
