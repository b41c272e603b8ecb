#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"

namespace Engine {
class Text;
}

namespace Corvane::Tutorial {

/// Blinks the text on its object while the autopilot has the helm. The HUD may come and go meanwhile.
class TutorialDemoModeLabel final : public Engine::Component {
public:
    static constexpr float BlinkInterval = 0.5f; ///< Seconds.

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }

    void SetDemoRunning(bool isRunning);
    void Refresh();
    Engine::Routine Blink();

    Engine::Ref<Engine::Text> _text;
    Engine::RoutineHandle _blinkRoutine;
    bool _isDemoRunning = false;
};

} // namespace Corvane::Tutorial
