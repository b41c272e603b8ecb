#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Scene/Routine.h"

namespace Corvane::Ads {
class AdService;
}

namespace Corvane::Game {
class CoroutineRunner;
class VibrationController;
} // namespace Corvane::Game

namespace Corvane::Saves {
class TutorialSave;
}

namespace Corvane::Services::Scene {
class ISceneLoader;
}

namespace Corvane::UI::Screens {
class GameScreen;
}

namespace Corvane::Units::Data {
class UnitsRegistry;
}

namespace Corvane::Units::Player {
class PlayerController;
}

namespace Corvane::VFX {
class ReleaseHintService;
}

namespace Sounds {
class AudioManager;
}

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace Corvane::Units::Player::Components {

/// What follows when the player's hull, crew or boarding is lost: the ship stops, a revive is offered if there is an
/// ad for it, and the player either sails on from the same spot or loses the cargo and wakes up in port.
class PlayerDeathController final : public Engine::Object {
public:
    struct Dependencies {
        UISystem::Dialogs::DialogsManager* dialogsManager = nullptr;
        Data::UnitsRegistry* unitsRegistry = nullptr;
        Engine::Ref<Sounds::AudioManager> audioManager;
        Ads::AdService* adService = nullptr;
        Services::Scene::ISceneLoader* sceneLoader = nullptr;
        const Game::VibrationController* vibrationController = nullptr;
        Engine::Ref<Game::CoroutineRunner> coroutineRunner;
        VFX::ReleaseHintService* releaseHintService = nullptr;
        const Saves::TutorialSave* tutorialSave = nullptr;
    };

    PlayerDeathController(PlayerController& owner, const Dependencies& services)
        : _owner(&owner), _services(services) {}

    void SetGameScreen(Engine::Ref<UI::Screens::GameScreen> gameScreen) { _gameScreen = gameScreen; }
    /// From the first loss until a revive.
    bool IsDefeated() const { return _isDefeated; }

    void Death();
    void OnBoardingDefeated();
    void HandleCrewDead();
    /// Ends in one of the two callbacks.
    void ShowBoardingReviveDialog(Engine::Callback<> onReviveSuccess, Engine::Callback<> onReviveFail);
    void TriggerDefeatTransitionToPort();
    void Revive();
    /// For the owner's end.
    void Dispose();

private:
    Engine::Routine NoCrewDefeat();
    void MarkDefeated();
    void CloseDialogs();
    void StopShip();
    void RememberPose();

    void TriggerReviveDialog(float delay, bool isBoardingDefeat);
    /// Answers false when the scene has no such dialog.
    bool ShowReviveDialog(const Engine::Callback<>& onRevive, const Engine::Callback<>& onExpired);
    void GiveUp(bool isBoardingDefeat, float portDelay);
    void SinkAndLeave();
    void LeaveForPort();
    void AfterRealSeconds(float seconds, const Engine::Callback<>& callback);
    void CelebrateRevive();

    PlayerController* _owner;
    Dependencies _services;
    Engine::Ref<UI::Screens::GameScreen> _gameScreen;
    bool _isDefeated = false;
    bool _isBoardingDefeat = false;
    Engine::Vector3 _deathPosition;
    Engine::Quaternion _deathRotation;
};

} // namespace Corvane::Units::Player::Components
