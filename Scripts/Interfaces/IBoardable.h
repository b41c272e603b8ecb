#pragma once

#include "Engine/Core/Event.h"

namespace Corvane::Interfaces {

/// A unit that, once beaten, lies still and waits to be boarded.
class IBoardable {
public:
    Engine::Event<> OnBecomeBoardable;
    Engine::Event<> OnBoardableReset;
    Engine::Event<> OnBoardingStarted;

    virtual ~IBoardable() = default;
    virtual bool IsBoardable() const = 0;
    /// Whether it is tied to another ship now.
    virtual bool IsBoarded() const = 0;
    virtual void SetBoarded(bool isBoarded) = 0;
    virtual bool WasBoarded() const = 0;
    virtual void SetWasBoarded(bool wasBoarded) = 0;
    virtual bool CanBecomeBoardable() const = 0;
    virtual void SetBoardable(bool value) = 0;
    /// It is then neither boardable nor boarded.
    virtual void ResetBoardableState() = 0;
    /// Raises OnBoardingStarted.
    virtual void HideBoardingVisuals() = 0;
};

} // namespace Corvane::Interfaces
