#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Routine.h"

namespace UISystem::Transitions {

/// How a screen or dialog comes and goes, in unscaled time. The view runs the routines on its own component.
class ITransition : public Engine::Object {
public:
    virtual bool InTransition() const = 0;
    virtual Engine::Routine Show(Engine::Callback<> onEnd) = 0;
    virtual Engine::Routine Hide(Engine::Callback<> onEnd) = 0;

    /// No longer counts as running. A routine that has begun still goes on to its end.
    virtual void InterruptTransition() = 0;
};

} // namespace UISystem::Transitions
