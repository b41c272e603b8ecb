#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Task.h"

#include <vector>

namespace Corvane::Economy {
class CurrencyModel;
class WeaponBlueprintsModel;
} // namespace Corvane::Economy

namespace Corvane::Services {
class VersionGateService;
}

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace Corvane::Services::Cloud {

class AuthService;
class CloudSaveService;
class CloudService;
class IRemoteConfigReceiver;
class RemoteConfigService;

/// The cloud's share of start-up: remote configuration, the version gate, sign-in, and the first merge of the saves.
/// A step that runs out of time is left to finish by itself, and the game goes on with what is on the device.
class CloudStartupRunner final : public Engine::Component {
public:
    static constexpr double PlatformAuthTimeout = 15.0; ///< Real seconds.
    static constexpr double AnonymousAuthTimeout = 15.0;
    static constexpr double CloudLoadTimeout = 20.0; ///< For the load, and again for the upload.

    bool debug = false; ///< Logs every step.

    /// 0.2, 0.5, 0.8 and 1.
    Engine::Event<float> OnProgressChanged;

    void Construct(CloudService& cloudService, AuthService& authService, CloudSaveService& cloudSaveService,
                   RemoteConfigService& remoteConfigService, std::vector<IRemoteConfigReceiver*> receivers,
                   VersionGateService& versionGate, Economy::CurrencyModel& currencyModel,
                   Economy::WeaponBlueprintsModel& blueprintsModel, UISystem::Dialogs::DialogsManager& dialogsManager);

    /// When an update is required it opens the popup that says so, and ends without reporting any progress.
    Engine::Task<> Run();

private:
    Engine::Task<> ConfigureAsync();
    Engine::Task<> SignInAsync();
    Engine::Task<> LoadAsync();
    void LogStep(std::string_view message) const;

    CloudService* _cloudService = nullptr;
    AuthService* _authService = nullptr;
    CloudSaveService* _cloudSaveService = nullptr;
    RemoteConfigService* _remoteConfigService = nullptr;
    std::vector<IRemoteConfigReceiver*> _receivers;
    VersionGateService* _versionGate = nullptr;
    Economy::CurrencyModel* _currencyModel = nullptr;
    Economy::WeaponBlueprintsModel* _blueprintsModel = nullptr;
    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
};

} // namespace Corvane::Services::Cloud
