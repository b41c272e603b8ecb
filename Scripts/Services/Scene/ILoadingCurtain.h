#pragma once

#include "Engine/Core/Event.h"

namespace Corvane::Services::Scene {

/// The cover over a change of scene.
class ILoadingCurtain {
public:
    virtual ~ILoadingCurtain() = default;

    /// Raised when a fade-in has finished.
    Engine::Event<> OnShown;

    virtual void Show() = 0;
    virtual void Hide() = 0;

    /// Shows the bar, 0..1; a hidden curtain appears at once.
    virtual void ShowProgress(float progress) = 0;
};

} // namespace Corvane::Services::Scene
