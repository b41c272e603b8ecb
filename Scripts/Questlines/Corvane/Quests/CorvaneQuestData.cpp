/*
 * Gives each quest a new id and its choice of tracking while pending, and narrows the general
 * context to the game's own before the concrete quest builds its tracker.
 */
#include "Scripts/Questlines/Corvane/Quests/CorvaneQuestData.h"

#include "Engine/Scene/Random.h"
#include "Scripts/Questlines/Core/IQuestTracker.h"
#include "Scripts/Questlines/Corvane/CorvaneQuestContext.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;

CorvaneQuestData::CorvaneQuestData(Counts counts) {
    questId = Random::NewGuid();
    trackWhilePending = counts == Counts::WhilePending;
}

std::unique_ptr<Core::IQuestTracker> CorvaneQuestData::CreateTracker(Core::QuestContext& context) const {
    return CreateGameTracker(dynamic_cast<CorvaneQuestContext&>(context));
}

} // namespace Questlines::Corvane::Quests
