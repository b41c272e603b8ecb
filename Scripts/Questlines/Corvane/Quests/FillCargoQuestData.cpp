/*
 * Follows the amount in the hold as quest progress, and points the map at the nearest enemy ship.
 * The tracker starts from the saved amount and then takes over each new amount from the event.
 */
#include "Scripts/Questlines/Corvane/Quests/FillCargoQuestData.h"

#include "Scripts/Questlines/Corvane/MapTarget/QuestMapTargetContext.h"
#include "Scripts/Questlines/Corvane/Quests/QuestTracker.h"
#include "Scripts/Saves/Core/SaveService.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;

namespace {

int LoadHoldAmount() {
    return ::Corvane::Saves::SaveService::LoadInt("HoldAmount");
}

class FillCargoTracker final : public QuestTracker<FillCargoQuestData> {
public:
    using QuestTracker::QuestTracker;

    void Activate() override {
        // Comes before listening, to pick up an amount saved while the tracker was not active.
        SyncWithCurrentHold();
        Listen(_context.gameEvents.OnCargoAmountChanged, &FillCargoTracker::HandleCargo);
    }

    // A saved hold of 15 and a progress of 40 give 40.
    void RestoreProgress(int progress) override { Set(std::max(LoadHoldAmount(), progress)); }

private:
    // The amount is the new total and not an addition, so progress can also fall.
    void HandleCargo(int amount) { Set(amount); }

    /// The entry is mostly absent, and must not wipe out progress that was just restored.
    void SyncWithCurrentHold() { RaiseTo(LoadHoldAmount()); }
};

} // namespace

Ref<Transform> FillCargoQuestData::TryFindTarget(const MapTarget::QuestMapTargetContext& context) const {
    return context.FindNearestEnemyShip([](const AIUnitModel&) { return true; });
}

std::unique_ptr<Core::IQuestTracker> FillCargoQuestData::CreateGameTracker(CorvaneQuestContext& context) const {
    return std::make_unique<FillCargoTracker>(*this, context);
}

} // namespace Questlines::Corvane::Quests
