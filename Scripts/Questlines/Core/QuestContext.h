#pragma once

#include "Engine/Core/Ref.h"

namespace Questlines::Core {

class QuestlinesCoordinator;

/// What quests, conditions and rewards reach the game through. The framework itself knows nothing of what is in it.
class QuestContext {
public:
    virtual ~QuestContext() = default;
};

/// A context with this interface is told of the coordinator, so that a condition can find another questline.
class IQuestlineCoordinatorProvider {
public:
    virtual ~IQuestlineCoordinatorProvider() = default;

    virtual Engine::Ref<QuestlinesCoordinator> Coordinator() const = 0;
    virtual void SetCoordinator(Engine::Ref<QuestlinesCoordinator> coordinator) = 0;
};

} // namespace Questlines::Core
