#pragma once

#include "Engine/Scene/PerRun.h"

namespace Corvane::Tutorial::Boarding {

/// Runs the boarding lesson.
class BoardingTutorialManager final {
public:
    /// While it is, rams do nothing.
    static bool IsTutorialActive() { return Engine::PerRun<State>().isTutorialActive; }

private:
    struct State {
        bool isTutorialActive = false;
    };
};

} // namespace Corvane::Tutorial::Boarding
