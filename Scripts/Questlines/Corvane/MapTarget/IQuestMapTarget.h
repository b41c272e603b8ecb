#pragma once

#include "Engine/Core/Ref.h"

namespace Engine {
class Transform;
}

namespace Questlines::Corvane::MapTarget {

struct QuestMapTargetContext;

/// A quest that can show the player where on the sea it is done.
class IQuestMapTarget {
public:
    virtual ~IQuestMapTarget() = default;

    /// The nearest such place; empty when there is none.
    virtual Engine::Ref<Engine::Transform> TryFindTarget(const QuestMapTargetContext& context) const = 0;
};

} // namespace Questlines::Corvane::MapTarget
