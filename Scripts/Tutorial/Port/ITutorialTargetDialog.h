#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class RectTransform;
}

namespace Corvane::Tutorial::Port {

/// A shop that the port's tutorial leads the player into.
class ITutorialTargetDialog {
public:
    virtual ~ITutorialTargetDialog() = default;

    /// Raised when it is asked to close, before it starts to hide.
    Engine::Event<> OnClosed;

    /// What the hand should point at; empty when there is nothing. Asking locks the shop's other offers.
    virtual Engine::Ref<Engine::RectTransform> TutorialItemRect() = 0;
};

} // namespace Corvane::Tutorial::Port
