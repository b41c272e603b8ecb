#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/Event.h"

#include <memory>

namespace Questlines::Core {

class QuestContext;

/// Watches for the moment at which a questline starts or ends, until its runner destroys it.
class IQuestlineCondition : public Engine::Object {
public:
    Engine::Event<> OnConditionMet;

    /// A condition that is met already fires inside this call.
    virtual void Activate() = 0;
};

class IQuestlineStartCondition : public IQuestlineCondition {};
class IQuestlineEndCondition : public IQuestlineCondition {};

/// The authored form of a start condition.
class QuestlineStartConditionSO : public Engine::DataAsset {
public:
    virtual std::unique_ptr<IQuestlineStartCondition> CreateCondition(QuestContext& context) const = 0;
};

/// The authored form of an end condition.
class QuestlineEndConditionSO : public Engine::DataAsset {
public:
    virtual std::unique_ptr<IQuestlineEndCondition> CreateCondition(QuestContext& context) const = 0;
};

} // namespace Questlines::Core
