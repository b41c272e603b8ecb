/*
 * Runs the port scene from arrival to departure. Awake moves the hold's auto-deposit into the
 * currency model, and Start launches EnterPort, which reports the arrival and ends by clearing the
 * session context. SaveFleet writes the ships and the weapons, both on a pause and on the way out.
 * Construct has to run before any of this, since the methods use its pointers unchecked.
 */
#include "Scripts/Port/PortManager.h"

#include "Engine/Render/Camera.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Analytics/AnalyticsWrapper.h"
#include "Scripts/Game/SessionContext.h"
#include "Scripts/Holding/HoldWalletSync.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Services/AppRaterService.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

namespace Corvane::Port {

using namespace Engine;

void PortManager::Construct(Saves::ShipsSave& shipsSave, Saves::WeaponsSave& weaponsSave,
                            Sounds::AudioManager& audioManager, Ads::AdService& adService,
                            Services::AppRaterService& appRaterService, UISystem::Screens::ScreenManager& screenManager,
                            UISystem::Dialogs::DialogsManager& dialogsManager,
                            ::Analytics::AnalyticsWrapper& analyticsWrapper, Economy::CurrencyModel& currencyModel) {
    _shipsSave = &shipsSave;
    _weaponsSave = &weaponsSave;
    _audioManager = audioManager;
    _adService = &adService;
    _appRaterService = &appRaterService;
    _screenManager = &screenManager;
    _dialogsManager = &dialogsManager;
    _analyticsWrapper = &analyticsWrapper;
    _currencyModel = &currencyModel;
}

void PortManager::Awake() {
    Holding::HoldWalletSync::FlushAutoDeposit(*holdResourceConfig, *_currencyModel);
    // Without a main camera the listener's transform is left as it was.
    if (const Ref<Camera> camera = Camera::Main()) {
        Game::SessionContext::SetAudioListenerTransform(camera->GetTransform());
    }
}

void PortManager::OnApplicationPause(bool isPaused) {
    // The system may end a paused app without calling OnDestroy, so the save happens on the way
    // into the pause and not on the return.
    if (isPaused) {
        SaveFleet();
    }
}

void PortManager::OnDestroy() {
    SaveFleet();
    _screenManager->ClearScreens();
    _dialogsManager->ClearDialogs();
    _audioManager->StopAmbient(true);
}

Routine PortManager::EnterPort() {
    _audioManager->PlayAmbient();
    _adService->RemoveCooldown(Ads::RewardType::Revive);
    // The steps below wait for the next frame, so the session context is still filled while the
    // scene's first frame runs.
    co_await NextFrame();
    _analyticsWrapper->PortEntered();
    _appRaterService->CheckAndShowRateUs(); // It asks how the voyage went, so that is forgotten only afterwards.
    Game::SessionContext::Clear();
}

void PortManager::SaveFleet() {
    SerializationExtensions::Save(*_shipsSave);
    SerializationExtensions::Save(*_weaponsSave);
}

} // namespace Corvane::Port
