#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Container.h"
#include "Engine/Scene/Routine.h"

namespace Corvane::Game {
class CoroutineRunner;
class VibrationController;
} // namespace Corvane::Game

namespace Corvane::Saves {
class ShipsSave;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::VFX {

class ReleaseHintView;

/// Tells the player, by a picture and a pulse, that lifting the finger will do something here. The hint belongs to
/// whoever showed it last.
class ReleaseHintService final : public Engine::Object, public Engine::IDisposable {
public:
    ReleaseHintService(UISystem::Screens::ScreenManager& screenManager, Saves::ShipsSave& shipsSave,
                       Game::CoroutineRunner& routineRunner, Game::VibrationController& vibrationController);

    void Show(const Engine::Object& owner);
    /// Ignored unless it comes from the present owner.
    void Hide(const Engine::Object& owner);
    void ForceHide();
    bool IsShowing() const { return _isShowing; }

    void Dispose() override { ForceHide(); }

private:
    Engine::Routine PulseHaptics();

    UISystem::Screens::ScreenManager* _screenManager;
    Saves::ShipsSave* _shipsSave;
    Engine::Ref<Game::CoroutineRunner> _routineRunner;
    Game::VibrationController* _vibrationController;
    Engine::Ref<ReleaseHintView> _view;
    Engine::Ref<const Engine::Object> _owner;
    bool _isShowing = false;
};

} // namespace Corvane::VFX
