/*
 * Describes an ore quest by its target mine, which both the tracker and the map search read.
 */
#pragma once

#include "Scripts/Questlines/Corvane/MapTarget/IQuestMapTarget.h"
#include "Scripts/Questlines/Corvane/Quests/CorvaneQuestData.h"

namespace Questlines::Corvane::Quests {

/// Load ore at a mine.
class CollectOreQuestData final : public CorvaneQuestData, public MapTarget::IQuestMapTarget {
public:
    // Not owned. It must be the very object that the ore event passes, since an equal copy would
    // not match.
    const MineConfig* targetMine = nullptr;

    void SetTargetMine(const MineConfig* mine) { targetMine = mine; }

    Engine::Sprite GetDisplayIcon() const override;
    Engine::Ref<Engine::Transform> TryFindTarget(const MapTarget::QuestMapTargetContext& context) const override;

private:
    std::unique_ptr<Core::IQuestTracker> CreateGameTracker(CorvaneQuestContext& context) const override;
};

} // namespace Questlines::Corvane::Quests
