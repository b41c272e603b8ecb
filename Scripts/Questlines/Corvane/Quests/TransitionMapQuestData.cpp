/*
 * Counts map transitions for a quest, one for each OnMapTransitioned event. The data class creates
 * the tracker and offers the nearest gate in the context as the map target.
 */
#include "Scripts/Questlines/Corvane/Quests/TransitionMapQuestData.h"

#include "Scripts/Questlines/Core/QuestIconDefaults.h"
#include "Scripts/Questlines/Corvane/MapTarget/QuestMapTargetContext.h"
#include "Scripts/Questlines/Corvane/Quests/QuestTracker.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;

namespace {

class TransitionMapTracker final : public QuestTracker<TransitionMapQuestData> {
public:
    using QuestTracker::QuestTracker;

    void Activate() override { Listen(_context.gameEvents.OnMapTransitioned, &TransitionMapTracker::HandleTransition); }

private:
    // The destination is ignored, so a transition to any scene counts. The sum is capped before it
    // is stored, not on reading.
    void HandleTransition(const std::string& /*destinationScene*/) { Set(Capped(Count() + 1)); }
};

} // namespace

Sprite TransitionMapQuestData::GetDisplayIcon() const {
    return IconOr(Core::QuestIconDefaults::Instance().mapTransitionIcon);
}

Ref<Transform> TransitionMapQuestData::TryFindTarget(const MapTarget::QuestMapTargetContext& context) const {
    // The lambda returns the gate itself, since a gate already is the Transform that is wanted.
    return MapTarget::FindNearest(context.gates, context.playerPosition, [](const Transform& gate) { return &gate; });
}

std::unique_ptr<Core::IQuestTracker> TransitionMapQuestData::CreateGameTracker(CorvaneQuestContext& context) const {
    return std::make_unique<TransitionMapTracker>(*this, context);
}

} // namespace Questlines::Corvane::Quests
