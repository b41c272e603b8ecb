/*
 * Runs the start-up sequence as one routine that waits for each stage before the next. The ad SDK
 * comes first, with a time limit, then the cloud run, whose progress drives the loading bar, then
 * the final touches to the saves and the load of the first scene. Callbacks write
 * _adSdkInitialized and _cloudProgress, and the routines poll them frame by frame. Failures of the
 * ad SDK, of the services started with it and of the cloud run are logged, and the sequence goes
 * on.
 */
#include "Scripts/Bootstrap/BootstrapManager.h"

#include "Engine/Tween/Tweens.h"
#include "Platform/Analytics/IAttribution.h"
#include "Platform/Analytics/IGameAnalytics.h"
#include "Platform/Device/IHaptics.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Bootstrap/BootstrapState.h"
#include "Scripts/Bootstrap/TutorialBootstrapper.h"
#include "Scripts/Extensions/LoggerExtensions.h"
#include "Scripts/Saves/PlayerNameSave.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Saves/VersionSave.h"
#include "Scripts/Services/Cloud/AuthService.h"
#include "Scripts/Services/Cloud/CloudStartupRunner.h"
#include "Scripts/Services/Location/ILocationService.h"
#include "Scripts/Services/Scene/ILoadingCurtain.h"
#include "Scripts/Services/Scene/ISceneLoader.h"

namespace Corvane::Bootstrap {

using namespace Engine;
using Saves::TutorialType;

namespace {

constexpr std::string_view Tag = "BM";
constexpr float CloudProgressWeight = 0.7f; // The cloud's share of the bar; the first scene fills the rest.
// The shown progress needs at least two seconds to go from 0 to 1, even if the cloud is done at
// once.
constexpr float CloudProgressSpeed = 0.5f;  // Per real second.
constexpr float AdSdkTimeoutSeconds = 15.0f;
constexpr double SettleSeconds = 0.2;
constexpr int TweenCapacity = 500;
constexpr int SequenceCapacity = 50;

void LogError(std::string_view message) {
    Log::Error(LoggerExtensions::LogFormat(message, Tag, Color::Red));
}

} // namespace

// Must come before Start, which uses these pointers without checking them.
void BootstrapManager::Construct(Ads::AdService& adService, Services::Cloud::AuthService& authService,
                                 Saves::ShipsSave& shipsSave, Saves::WeaponsSave& weaponsSave,
                                 Saves::TutorialSave& tutorialSave, BootstrapState& state,
                                 Services::Scene::ISceneLoader& sceneLoader,
                                 Services::Scene::ILoadingCurtain& loadingCurtain, Saves::VersionSave& versionSave,
                                 Saves::PlayerNameSave& playerNameSave,
                                 Services::Location::ILocationService& locationService, Platform::IAdSdk& adSdk,
                                 Platform::IAttribution& attribution, Platform::IGameAnalytics& gameAnalytics,
                                 Platform::IHaptics& haptics) {
    _adService = &adService;
    _authService = &authService;
    _shipsSave = &shipsSave;
    _weaponsSave = &weaponsSave;
    _tutorialSave = &tutorialSave;
    _state = &state;
    _sceneLoader = &sceneLoader;
    _loadingCurtain = &loadingCurtain;
    _versionSave = &versionSave;
    _playerNameSave = &playerNameSave;
    _locationService = &locationService;
    _adSdk = &adSdk;
    _attribution = &attribution;
    _gameAnalytics = &gameAnalytics;
    _haptics = &haptics;
}

void BootstrapManager::Start() {
    // The flag is held in the shared BootstrapState, not in this component, so a later instance
    // given the same state skips the whole sequence too.
    if (_state->initialized) {
        Log("Skip: already initialized");
        return;
    }
    _loadingCurtain->ShowProgress(0.0f);
    _state->initialized = true;
    Tweens::SetCapacity(TweenCapacity, SequenceCapacity);
    _haptics->Initialize();
    StartRoutine(Load());
}

Routine BootstrapManager::Load() {
    co_await InitializeAdSdk();
    co_await LoadCloudSequentially();
    co_await RealSeconds(SettleSeconds);

    // Decided before FinalizeInitialization, which may mark tutorials as completed. With
    // skipTutorial set the answer is false whatever the save says, so the port is loaded.
    const bool isTutorial = !skipTutorial && !_tutorialSave->IsTutorialCompleted(TutorialType::Base);
    FinalizeInitialization(isTutorial);
    _locationService->InitializeDefaultIfNeeded(); // The cloud may have replaced the record.
    // The scene's part of the bar begins at 0.7, where the cloud's part ends, and covers the
    // remaining 0.3.
    _sceneLoader->Load(isTutorial ? "Tutorial" : "Port", nullptr, true, CloudProgressWeight,
                       1.0f - CloudProgressWeight);
}

Routine BootstrapManager::InitializeAdSdk() {
    _adSdkInitialized = false;
    // Subscribed before Initialize, so that an answer raised during that very call is not missed.
    _adSdk->OnInitialized.Add(this, &BootstrapManager::OnAdSdkInitialized);
    _adSdk->Initialize();
    float timeLeft = AdSdkTimeoutSeconds;
    // Ends with the answer or when the time is used up, whichever is first. At a steady 60 frames
    // a second the limit is about 900 passes.
    while (!_adSdkInitialized && timeLeft > 0.0f) {
        timeLeft -= Time::DeltaTime();
        co_await NextFrame();
    }
    // From here on a late answer no longer reaches OnAdSdkInitialized, so after a timeout the
    // services it starts are not started by it.
    _adSdk->OnInitialized.Remove(this, &BootstrapManager::OnAdSdkInitialized);
    Log(fmt::format("Ad SDK ready: {}, seconds left: {:.2f}", _adSdkInitialized, timeLeft));
    if (!_adSdkInitialized) {
        Engine::Log::Warning(LoggerExtensions::LogFormat("The ad SDK timed out", Tag, Color::Yellow));
    }
}

void BootstrapManager::OnAdSdkInitialized() {
    Log("The ad SDK has answered");
    InitializeService([this] { _attribution->Start(); }, "Attribution");
    InitializeService([this] { _gameAnalytics->Start(); }, "Analytics");
    InitializeService([this] { _adService->OnAdSdkInitialized(); }, "AdService");
    // Set last, so the waiting routine moves on only after all three services have been tried. One
    // that failed doesn't hold it back.
    _adSdkInitialized = true;
    Log("Ads and analytics are started");
}

// Runs the action at once and catches whatever it throws, so one failing service can't keep the
// next from starting. Errors that arise after the action has returned are not caught here.
void BootstrapManager::InitializeService(const std::function<void()>& initAction, std::string_view serviceName) const {
    try {
        initAction();
        Log(fmt::format("{} ok", serviceName));
    } catch (...) {
        LogError(fmt::format("{} fail: {}", serviceName, MessageOf(std::current_exception())));
    }
}

Routine BootstrapManager::LoadCloudSequentially() {
    // The listener only notes the latest value; the loop below draws it. It is added before Run so
    // that early progress is not lost.
    const ListenerId listener =
        cloudStartupRunner->OnProgressChanged.Add(this, [this](float progress) { _cloudProgress = progress; });
    const Task<> run = cloudStartupRunner->Run();
    Log(fmt::format("Cloud run begun: {}", run.Status()));

    // A run that demands an update succeeds without any progress, which holds start-up here for good.
    float displayedProgress = 0.0f;
    while (true) {
        // The bar glides toward the reported value without passing it. In a frame of 0.02 seconds
        // it moves by at most 0.01, and a shown progress of 0.5 puts the curtain at 0.35. Unscaled
        // time keeps it moving when the game's time scale is zero.
        displayedProgress =
            Math::MoveTowards(displayedProgress, _cloudProgress, CloudProgressSpeed * Time::UnscaledDeltaTime());
        _loadingCurtain->ShowProgress(displayedProgress * CloudProgressWeight);
        // A successful run still waits for the bar to catch up to 1. A failed or cancelled one
        // ends the loop at once, wherever the bar is.
        if (run.IsCompleted() && (!run.IsSucceeded() || Math::Approximately(displayedProgress, 1.0f))) {
            break;
        }
        co_await NextFrame();
    }

    Log(fmt::format("Cloud run ended: {}", run.Status()));
    // Many frames may have passed since the listener was added, so the reference is tested again
    // before use.
    if (cloudStartupRunner) {
        cloudStartupRunner->OnProgressChanged.Remove(listener);
    }
    // Failure is only logged; Load then carries on to the first scene.
    if (!run.IsSucceeded()) {
        LogError("The cloud run failed: " + (run.IsFaulted() ? MessageOf(run.Fault()) : "it was cancelled"));
    }
}

void BootstrapManager::FinalizeInitialization(bool isTutorial) {
    PlayerNameCheck();
    VersionCheck();
    if (skipTutorial) {
        // Marks every tutorial type, not just the Base one that picks the first scene.
        for (const TutorialType type : EnumValues<TutorialType>) {
            _tutorialSave->SetCompleted(type);
        }
    }
    if (isTutorial) {
        // Done before Load asks for the tutorial scene, so the ship and weapon saves have been
        // handed over by then.
        tutorial->InitTutorial(*_shipsSave, *_weaponsSave, false);
    }
}

void BootstrapManager::PlayerNameCheck() {
    // This runs after the cloud stage, and a name already in the save by then is kept over the one
    // from the auth service.
    if (!_playerNameSave->HasName()) {
        _playerNameSave->SetName(_authService->GetPlayerName());
    }
}

void BootstrapManager::VersionCheck() {
    _versionSave->UpdateVersion();
}

void BootstrapManager::Log(std::string_view message) const {
    // Only these progress notes depend on _debug. LogError and the timeout warning are written
    // regardless.
    if (_debug) {
        Engine::Log::Info(LoggerExtensions::LogFormat(message, Tag, Color::Green));
    }
}

} // namespace Corvane::Bootstrap
