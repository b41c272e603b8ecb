#pragma once

#include "Engine/Core/Event.h"

namespace Questlines::Core {

/// Counts the progress of one quest.
class IQuestTracker : public Engine::Object {
public:
    Engine::Event<> OnProgressChanged;

    virtual int CurrentProgress() const = 0;

    /// These start and stop the counting. Either may be called when it is so already.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// A tracker that can take up where a save left off.
class IRestorable {
public:
    virtual ~IRestorable() = default;
    virtual void RestoreProgress(int progress) = 0;
};

} // namespace Questlines::Core
