/*
 * Counts buildings that the player destroys and finds the nearest living one that fits. The
 * tracker gets a building model straight from the event, while the map search starts from units
 * and has to find the building part that carries the model.
 */
#include "Scripts/Questlines/Corvane/Quests/DestroyBuildingQuestData.h"

#include "Scripts/Questlines/Core/QuestIconDefaults.h"
#include "Scripts/Questlines/Corvane/MapTarget/QuestMapTargetContext.h"
#include "Scripts/Questlines/Corvane/Quests/QuestTracker.h"
#include "Scripts/Units/Buildings/BuildingPart.h"
#include "Scripts/Units/Data/BuildingModel.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;
using ::Corvane::Units::UnitEntity;
using ::Corvane::Units::Buildings::BuildingPart;

namespace {

// The part may sit above or below the unit in the hierarchy. Parents are tried first, and the
// result is null when neither side has one.
Ref<BuildingPart> FindPart(const UnitEntity& unit) {
    const Ref<BuildingPart> part = unit.GetComponentInParent<BuildingPart>();
    return part ? part : unit.GetComponentInChildren<BuildingPart>();
}

class DestroyBuildingTracker final : public QuestTracker<DestroyBuildingQuestData> {
public:
    using QuestTracker::QuestTracker;

    void Activate() override {
        Listen(_context.gameEvents.OnBuildingDestroyed, &DestroyBuildingTracker::HandleBuildingDestroyed);
    }

private:
    void HandleBuildingDestroyed(const BuildingModel* model, bool isPlayerKiller) {
        // MatchesTarget accepts a null model when any building will do, so null is ruled out here.
        if (model != nullptr && isPlayerKiller && _quest.MatchesTarget(model)) {
            Set(Capped(Count() + 1));
        }
    }
};

} // namespace

Sprite DestroyBuildingQuestData::GetDisplayIcon() const {
    // The quest's own icon still wins through IconOr. After it come the target's icon, the general
    // building icon and last the one for any enemy.
    if (targetBuilding != nullptr && targetBuilding->icon) {
        return IconOr(targetBuilding->icon);
    }
    const auto& defaults = Core::QuestIconDefaults::Instance();
    return IconOr(defaults.buildingIcon ? defaults.buildingIcon : defaults.anyEnemyIcon);
}

std::optional<int> DestroyBuildingQuestData::GetTargetLevel() const {
    // Without a target building there is no level to show, rather than a level of zero.
    return targetBuilding != nullptr ? std::optional(targetBuilding->powerLevel) : std::nullopt;
}

Ref<Transform> DestroyBuildingQuestData::TryFindTarget(const MapTarget::QuestMapTargetContext& context) const {
    return context.FindNearestUnit([this](const UnitEntity& unit) {
        const Ref<BuildingPart> part = FindPart(unit);
        // The part is tested first, since the model is read through it.
        return part && !unit.IsDead() && MatchesTarget(part->buildingModel);
    });
}

std::unique_ptr<Core::IQuestTracker> DestroyBuildingQuestData::CreateGameTracker(CorvaneQuestContext& context) const {
    return std::make_unique<DestroyBuildingTracker>(*this, context);
}

} // namespace Questlines::Corvane::Quests
