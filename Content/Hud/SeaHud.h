#pragma once

#include "Engine/Core/Ref.h"

namespace Engine {
class RectTransform;
}

namespace Corvane::UI::Screens {
class GameScreen;
}

namespace Corvane::UI {
class ProgressDrainController;
}

namespace Content {

struct SeaHud {
    Engine::Ref<Engine::RectTransform> canvas; ///< The parent of the scene's dialogs.
    Engine::Ref<Corvane::UI::Screens::GameScreen> screen;
    Engine::Ref<Corvane::UI::ProgressDrainController> drain;
};

/// The interface of a sea scene, with its own pools and the settings that its pause button opens. Build it before
/// whatever looks for the screen as it wakes.
SeaHud BuildSeaHud();

} // namespace Content
