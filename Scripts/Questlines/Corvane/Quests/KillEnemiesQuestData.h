/*
 * Holds the target of a sinking quest: any enemy, or a unit and ship type that IsTargetUnit judges
 * together.
 */
#pragma once

#include "Scripts/Questlines/Corvane/MapTarget/IQuestMapTarget.h"
#include "Scripts/Questlines/Corvane/Quests/CorvaneQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/UnitTargets.h"

namespace Questlines::Corvane::Quests {

/// Sink enemy ships. Only the player's own kills count.
class KillEnemiesQuestData final : public CorvaneQuestData, public MapTarget::IQuestMapTarget {
public:
    bool anyEnemy = false;
    // Not owned. It also supplies the display icon and the target level.
    const AIUnitModel* targetUnit = nullptr;
    ShipType targetShipType = ShipType::Boat;

    void SetTargets(bool any, const AIUnitModel* unit, ShipType shipType) {
        anyEnemy = any;
        targetUnit = unit;
        targetShipType = shipType;
    }

    Engine::Sprite GetDisplayIcon() const override;
    std::optional<int> GetTargetLevel() const override { return GetUnitLevel(targetUnit); }
    // A set anyEnemy short-circuits the test, so targetUnit and targetShipType can keep old values
    // without effect. It takes a reference, so callers must rule out null first.
    bool MatchesTarget(const AIUnitModel& unit) const {
        return anyEnemy || IsTargetUnit(&unit, targetUnit, targetShipType);
    }
    Engine::Ref<Engine::Transform> TryFindTarget(const MapTarget::QuestMapTargetContext& context) const override;

private:
    std::unique_ptr<Core::IQuestTracker> CreateGameTracker(CorvaneQuestContext& context) const override;
};

} // namespace Questlines::Corvane::Quests
