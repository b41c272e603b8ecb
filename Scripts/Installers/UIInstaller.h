#pragma once

#include "Engine/Core/Ref.h"

namespace Engine {
class Container;
}

namespace Corvane::UI {
class ProgressDrainController;
}

class CustomJoystick;

/// Binds the parts of a sea scene's HUD that the world talks to.
class UIInstaller {
public:
    Engine::Ref<CustomJoystick> joystick;
    Engine::Ref<Corvane::UI::ProgressDrainController> progressDrainController;

    void InstallBindings(Engine::Container& container);
};
