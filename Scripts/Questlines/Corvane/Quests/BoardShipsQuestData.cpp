/*
 * Counts boardings for a quest and finds a ship to point at on the map. While active, the tracker
 * listens for boardings and asks the quest's MatchesTarget about each model. The map search
 * applies the same test, so the marker and the count agree on which models fit.
 */
#include "Scripts/Questlines/Corvane/Quests/BoardShipsQuestData.h"

#include "Scripts/Interfaces/IBoardable.h"
#include "Scripts/Questlines/Corvane/MapTarget/QuestMapTargetContext.h"
#include "Scripts/Questlines/Corvane/Quests/QuestTracker.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;
using ::Corvane::Interfaces::IBoardable;
using ::Corvane::Units::UnitEntity;

namespace {

class BoardShipsTracker final : public QuestTracker<BoardShipsQuestData> {
public:
    using QuestTracker::QuestTracker;

    void Activate() override { Listen(_context.gameEvents.OnShipBoarded, &BoardShipsTracker::HandleBoarded); }

private:
    void HandleBoarded(const AIUnitModel* model) {
        if (_quest.MatchesTarget(model)) {
            // Not capped, so boardings past the target count still raise the number.
            Set(Count() + 1);
        }
    }
};

} // namespace

Sprite BoardShipsQuestData::GetDisplayIcon() const {
    return IconOr(GetUnitIcon(targetUnit));
}

Ref<Transform> BoardShipsQuestData::TryFindTarget(const MapTarget::QuestMapTargetContext& context) const {
    // Ships that can be boarded right now win, however far away they are. A nearer ship that still
    // has to become boardable is considered only when this search finds nothing.
    const Ref<Transform> beaten = context.FindNearestUnit([this](const UnitEntity& unit) {
        // The cast gives null for units that are not boardable at all, which rules them out.
        const auto* const ship = dynamic_cast<const IBoardable*>(&unit);
        return ship != nullptr && !unit.IsDead() && ship->IsBoardable() && MatchesTarget(unit.GetAIUnitModel());
    });
    if (beaten) {
        return beaten;
    }
    return context.FindNearestUnit([this](const UnitEntity& unit) {
        const auto* const ship = dynamic_cast<const IBoardable*>(&unit);
        return ship != nullptr && ship->CanBecomeBoardable() && MatchesTarget(unit.GetAIUnitModel());
    });
}

std::unique_ptr<Core::IQuestTracker> BoardShipsQuestData::CreateGameTracker(CorvaneQuestContext& context) const {
    return std::make_unique<BoardShipsTracker>(*this, context);
}

} // namespace Questlines::Corvane::Quests
