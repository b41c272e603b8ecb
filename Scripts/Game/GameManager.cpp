/*
 * Passes the scene's life cycle on to the services that Construct stores, so Construct has to run
 * before Awake. The units registry is initialised in Awake, ahead of the camps and the pursuers in
 * Start, and those two are then updated in every frame, camps first. OnDestroy undoes what would
 * otherwise carry over into the next scene.
 */
#include "Scripts/Game/GameManager.h"

#include "Engine/Tween/Tweens.h"
#include "Scripts/Bootstrap/BootstrapState.h"
#include "Scripts/Saves/TimeSave.h"
#include "Scripts/Services/RewardCampsService.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Zones/PursuerSpawnService.h"

namespace Corvane::Game {

using namespace Engine;

void GameManager::Construct(Saves::TimeSave& timeSave, Sounds::AudioManager& audioManager,
                            const Bootstrap::BootstrapState& bootstrapState, Units::Data::UnitsRegistry& unitsRegistry,
                            UISystem::Screens::ScreenManager& screenManager,
                            UISystem::Dialogs::DialogsManager& dialogsManager,
                            Services::RewardCampsService& campsService,
                            Zones::PursuerSpawnService& pursuerSpawnService) {
    _timeSave = &timeSave;
    _audioManager = audioManager;
    _bootstrapState = &bootstrapState;
    _unitsRegistry = &unitsRegistry;
    _screenManager = &screenManager;
    _dialogsManager = &dialogsManager;
    _campsService = &campsService;
    _pursuerSpawnService = &pursuerSpawnService;
}

void GameManager::Awake() {
    _unitsRegistry->Init();
}

void GameManager::Start() {
    _campsService->Init();
    _pursuerSpawnService->Init();
}

void GameManager::Update() {
    _campsService->Update();
    _pursuerSpawnService->Update();
}

void GameManager::OnDestroy() {
    // Comes first, so that no tween is still running while the registries below are emptied.
    Tweens::KillAll();
    _audioManager->CutSkirmishSound();
    _unitsRegistry->Clear();
    _screenManager->ClearScreens();
    _dialogsManager->ClearDialogs();
    // Without a finished bootstrap the stored time is left as it was.
    if (_bootstrapState->initialized) {
        _timeSave->SetLastGameplay();
    }
}

} // namespace Corvane::Game
