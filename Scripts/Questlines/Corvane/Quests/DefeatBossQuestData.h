/*
 * Holds the target of a boss quest: either any boss, or a unit and ship type that are judged
 * together.
 */
#pragma once

#include "Scripts/Questlines/Corvane/MapTarget/IQuestMapTarget.h"
#include "Scripts/Questlines/Corvane/Quests/CorvaneQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/UnitTargets.h"

namespace Questlines::Corvane::Quests {

/// See a boss sunk, by whoever. Any boss is a unit with "boss" in its name.
class DefeatBossQuestData final : public CorvaneQuestData, public MapTarget::IQuestMapTarget {
public:
    bool anyBoss = false;
    // Not owned. The icon and the target level are read from it too, so it matters beyond the
    // matching.
    const AIUnitModel* targetBoss = nullptr;
    ShipType targetShipType = ShipType::Boat;

    // Replaces all three at once, so that no part of an earlier target stays behind to affect
    // MatchesTarget.
    void SetTargets(bool any, const AIUnitModel* unit, ShipType shipType) {
        anyBoss = any;
        targetBoss = unit;
        targetShipType = shipType;
    }

    Engine::Sprite GetDisplayIcon() const override;
    std::optional<int> GetTargetLevel() const override { return GetUnitLevel(targetBoss); }
    bool MatchesTarget(const AIUnitModel& unit) const;
    Engine::Ref<Engine::Transform> TryFindTarget(const MapTarget::QuestMapTargetContext& context) const override;

private:
    std::unique_ptr<Core::IQuestTracker> CreateGameTracker(CorvaneQuestContext& context) const override;
};

} // namespace Questlines::Corvane::Quests
