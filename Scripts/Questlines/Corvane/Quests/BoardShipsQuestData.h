/*
 * Holds the target of a boarding quest and the one test for it, which the tracker and the map
 * search share.
 */
#pragma once

#include "Scripts/Questlines/Corvane/MapTarget/IQuestMapTarget.h"
#include "Scripts/Questlines/Corvane/Quests/CorvaneQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/UnitTargets.h"

namespace Questlines::Corvane::Quests {

/// Take enemy ships by boarding.
class BoardShipsQuestData final : public CorvaneQuestData, public MapTarget::IQuestMapTarget {
public:
    bool anyShip = false;
    // Not owned, so the model must outlive this quest's use of it.
    const AIUnitModel* targetUnit = nullptr;
    ShipType targetShipType = ShipType::Boat;

    void SetTargets(bool any, const AIUnitModel* unit, ShipType shipType) {
        anyShip = any;
        targetUnit = unit;
        targetShipType = shipType;
    }

    Engine::Sprite GetDisplayIcon() const override;
    // With anyShip set the other two fields are not looked at, and even a null model matches.
    // Otherwise IsTargetUnit decides from both of them.
    bool MatchesTarget(const AIUnitModel* unit) const {
        return anyShip || IsTargetUnit(unit, targetUnit, targetShipType);
    }
    Engine::Ref<Engine::Transform> TryFindTarget(const MapTarget::QuestMapTargetContext& context) const override;

private:
    std::unique_ptr<Core::IQuestTracker> CreateGameTracker(CorvaneQuestContext& context) const override;
};

} // namespace Questlines::Corvane::Quests
