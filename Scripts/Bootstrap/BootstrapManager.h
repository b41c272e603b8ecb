#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane::Ads {
class AdService;
}

namespace Corvane::Saves {
class PlayerNameSave;
class ShipsSave;
class TutorialSave;
class VersionSave;
class WeaponsSave;
} // namespace Corvane::Saves

namespace Corvane::Services::Cloud {
class AuthService;
class CloudStartupRunner;
} // namespace Corvane::Services::Cloud

namespace Corvane::Services::Location {
class ILocationService;
}

namespace Corvane::Services::Scene {
class ILoadingCurtain;
class ISceneLoader;
} // namespace Corvane::Services::Scene

namespace Platform {
class IAdSdk;
class IAttribution;
class IGameAnalytics;
class IHaptics;
} // namespace Platform

namespace Corvane::Bootstrap {

class TutorialBootstrapper;
struct BootstrapState;

/// Starts the game, once per run and behind the curtain: the ads and analytics, then the cloud, and then the first
/// scene, which is the first voyage for a new player and the port for everyone else. No outside service can stop it;
/// only a demand for a newer version does.
class BootstrapManager final : public Engine::Component {
public:
    Engine::Ref<Services::Cloud::CloudStartupRunner> cloudStartupRunner;
    Engine::Ref<TutorialBootstrapper> tutorial;
    bool skipTutorial = false; ///< For developers: marks every tutorial as completed.

    void Construct(Ads::AdService& adService, Services::Cloud::AuthService& authService, Saves::ShipsSave& shipsSave,
                   Saves::WeaponsSave& weaponsSave, Saves::TutorialSave& tutorialSave, BootstrapState& state,
                   Services::Scene::ISceneLoader& sceneLoader, Services::Scene::ILoadingCurtain& loadingCurtain,
                   Saves::VersionSave& versionSave, Saves::PlayerNameSave& playerNameSave,
                   Services::Location::ILocationService& locationService, Platform::IAdSdk& adSdk,
                   Platform::IAttribution& attribution, Platform::IGameAnalytics& gameAnalytics,
                   Platform::IHaptics& haptics);

private:
    void Start() override;

    Engine::Routine Load();
    Engine::Routine InitializeAdSdk();
    void OnAdSdkInitialized();
    void InitializeService(const std::function<void()>& initAction, std::string_view serviceName) const;
    Engine::Routine LoadCloudSequentially();
    void FinalizeInitialization(bool isTutorial);
    void PlayerNameCheck();
    void VersionCheck();
    void Log(std::string_view message) const;

    bool _debug = false;
    Ads::AdService* _adService = nullptr;
    Services::Cloud::AuthService* _authService = nullptr;
    Saves::ShipsSave* _shipsSave = nullptr;
    Saves::WeaponsSave* _weaponsSave = nullptr;
    Saves::TutorialSave* _tutorialSave = nullptr;
    Saves::VersionSave* _versionSave = nullptr;
    Saves::PlayerNameSave* _playerNameSave = nullptr;
    BootstrapState* _state = nullptr;
    Services::Scene::ISceneLoader* _sceneLoader = nullptr;
    Engine::Ref<Services::Scene::ILoadingCurtain> _loadingCurtain;
    Services::Location::ILocationService* _locationService = nullptr;
    Platform::IAdSdk* _adSdk = nullptr;
    Platform::IAttribution* _attribution = nullptr;
    Platform::IGameAnalytics* _gameAnalytics = nullptr;
    Platform::IHaptics* _haptics = nullptr;
    bool _adSdkInitialized = false;
    float _cloudProgress = 0.0f;
};

} // namespace Corvane::Bootstrap
