/*
 * Shows one shared hint with a repeating haptic pulse, and remembers who asked for it last. Show
 * starts picture and pulse together, and ForceHide ends both; Hide goes through it only for the
 * present owner. The _isShowing flag keeps a second Show from starting another pulse.
 */
#include "Scripts/VFX/ReleaseHintService.h"

#include "Scripts/Game/CoroutineRunner.h"
#include "Scripts/Game/VibrationController.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/VFX/ReleaseHintView.h"

#include <utility>

namespace Corvane::VFX {

using namespace Engine;

namespace {

constexpr const char* HapticRoutineName = "ReleaseHintHaptic";
constexpr float HapticInterval = 0.2f; // Seconds.
// With 0 or 1 owned ships the words appear; from 2 on there is only the picture.
constexpr size_t ShipsOfAnOldHand = 2;

} // namespace

ReleaseHintService::ReleaseHintService(UISystem::Screens::ScreenManager& screenManager, Saves::ShipsSave& shipsSave,
                                       Game::CoroutineRunner& routineRunner,
                                       Game::VibrationController& vibrationController)
    : _screenManager(&screenManager),
      _shipsSave(&shipsSave),
      _routineRunner(routineRunner),
      _vibrationController(&vibrationController) {}

void ReleaseHintService::Show(const Object& owner) {
    // Set before the early return, so that a new caller takes over a hint already on screen and
    // the former owner's Hide no longer ends it.
    _owner = owner;
    if (std::exchange(_isShowing, true)) {
        return;
    }
    // Looked up on first use, and again once the view has gone with its scene.
    if (!_view) {
        _view = _screenManager->GetScreen<UI::Screens::GameScreen>()->releaseHint;
    }
    _view->Show(_shipsSave->OwnedShips().size() < ShipsOfAnOldHand);
    _routineRunner->StartManagedCoroutine(PulseHaptics(), HapticRoutineName);
}

void ReleaseHintService::Hide(const Object& owner) {
    if (_owner == &owner) {
        ForceHide();
    }
}

void ReleaseHintService::ForceHide() {
    if (!std::exchange(_isShowing, false)) {
        return;
    }
    _owner = nullptr;
    // Either may be gone already when the scene or the game ends.
    if (_routineRunner) {
        _routineRunner->StopManagedCoroutine(HapticRoutineName);
    }
    if (_view) {
        _view->Hide();
    }
}

Routine ReleaseHintService::PulseHaptics() {
    // Has no end of its own; ForceHide stops it by its routine name.
    while (true) {
        _vibrationController->Vibrate(Platform::HapticPreset::LightImpact);
        co_await Seconds(HapticInterval);
    }
}

} // namespace Corvane::VFX
