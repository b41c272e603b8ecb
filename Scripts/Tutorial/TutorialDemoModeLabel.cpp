/*
 * Toggles a text between the autopilot's start and finish events. A flag remembers the state, so
 * that Refresh can restart the blinking from it.
 */
#include "Scripts/Tutorial/TutorialDemoModeLabel.h"

#include "Engine/UI/Text.h"
#include "Scripts/Tutorial/TutorialPlayerController.h"

namespace Corvane::Tutorial {

using namespace Engine;

void TutorialDemoModeLabel::Awake() {
    _text = GetComponent<Text>();
    TutorialPlayerController::OnAutopilotStarted().Add(this, [this] { SetDemoRunning(true); });
    TutorialPlayerController::OnAutopilotFinished().Add(this, [this] { SetDemoRunning(false); });
}

void TutorialDemoModeLabel::SetDemoRunning(bool isRunning) {
    _isDemoRunning = isRunning;
    Refresh();
}

void TutorialDemoModeLabel::Refresh() {
    // Stopping the old loop keeps two from toggling at once; starting from off makes Blink's first
    // toggle show the text.
    _blinkRoutine.Stop();
    _text->SetEnabled(false);
    if (_isDemoRunning) {
        _blinkRoutine = StartRoutine(Blink());
    }
}

Routine TutorialDemoModeLabel::Blink() {
    while (true) {
        _text->SetEnabled(!_text->IsEnabled());
        co_await Seconds(BlinkInterval);
    }
}

} // namespace Corvane::Tutorial
