/*
 * Takes the cloud start-up through a fixed chain of coroutines: configuration, version gate,
 * sign-in, load and merge, upload, then listening for changes. The order carries meaning, since
 * receivers get their configuration before the gate is asked, and the merge comes before the
 * upload. Waits for sign-in, load and upload are bounded by EndsWithin, whose false result is
 * treated as a step without a result, so a slow network delays the chain but does not end it.
 * Construct has to come before Run, because the service pointers are null until then.
 */
#include "Scripts/Services/Cloud/CloudStartupRunner.h"

#include "Engine/Core/Log.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/Extensions/LoggerExtensions.h"
#include "Scripts/Services/Cloud/AuthService.h"
#include "Scripts/Services/Cloud/CloudSaveService.h"
#include "Scripts/Services/Cloud/CloudService.h"
#include "Scripts/Services/Cloud/RemoteConfigService.h"
#include "Scripts/Services/VersionGateService.h"
#include "Scripts/UI/Dialogs/VersionUpdatePopup.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"

namespace Corvane::Services::Cloud {

using namespace Engine;

namespace {

constexpr float ProgressConfigured = 0.2f;
constexpr float ProgressSignedIn = 0.5f;
constexpr float ProgressLoaded = 0.8f;

} // namespace

// The references are kept as plain pointers, so what they refer to must outlive this component.
// The receivers are not owned either.
void CloudStartupRunner::Construct(CloudService& cloudService, AuthService& authService,
                                   CloudSaveService& cloudSaveService, RemoteConfigService& remoteConfigService,
                                   std::vector<IRemoteConfigReceiver*> receivers, VersionGateService& versionGate,
                                   Economy::CurrencyModel& currencyModel,
                                   Economy::WeaponBlueprintsModel& blueprintsModel,
                                   UISystem::Dialogs::DialogsManager& dialogsManager) {
    _cloudService = &cloudService;
    _authService = &authService;
    _cloudSaveService = &cloudSaveService;
    _remoteConfigService = &remoteConfigService;
    _receivers = std::move(receivers);
    _versionGate = &versionGate;
    _currencyModel = &currencyModel;
    _blueprintsModel = &blueprintsModel;
    _dialogsManager = &dialogsManager;
}

Task<> CloudStartupRunner::Run() {
    LogStep("Run started");
    co_await ConfigureAsync();
    // Asked after ConfigureAsync has handed the configuration to the receivers. Returning here
    // leaves sign-in, merge and upload undone.
    if (_versionGate->IsUpdateRequired()) {
        LogStep("Update required, blocking further startup");
        _dialogsManager->OpenDialog<UI::Dialogs::VersionUpdatePopup>();
        co_return;
    }

    OnProgressChanged.Raise(ProgressConfigured);
    co_await SignInAsync();
    OnProgressChanged.Raise(ProgressSignedIn);
    co_await LoadAsync();

    // Follows the merge in LoadAsync. The result of the wait is dropped, so listening starts even
    // if the upload has not ended. The bounded waits of a run add up to at most 15 + 15 + 20 + 20
    // = 70 seconds; configuration has no limit of its own.
    co_await EndsWithin(_cloudSaveService->UploadWithRevisionAsync(), CloudLoadTimeout);
    LogStep("Upload done");
    _cloudSaveService->StartListening();
    OnProgressChanged.Raise(1.0f);
    LogStep(fmt::format("Complete. UserId={} IsAnonymous={}", _authService->UserId(), _authService->IsAnonymous()));
}

Task<> CloudStartupRunner::ConfigureAsync() {
    try {
        co_await _cloudService->InitializeAsync();
        LogStep("Init done. UserId=" + _authService->UserId());
        co_await _remoteConfigService->InitializeAsync();
    } catch (const std::exception& error) {
        // If the first call throws, the remote configuration is not initialized in this run and
        // has no platform values to give.
        Log::Warning(fmt::format("The cloud platform failed to initialize: {}. Using default remote config values.",
                                 error.what()));
    }
    // Outside the try block, so receivers are called after a failure too; they then keep their own
    // defaults for keys without a value.
    for (IRemoteConfigReceiver* receiver : _receivers) {
        receiver->ApplyRemoteConfig(*_remoteConfigService);
    }
}

Task<> CloudStartupRunner::SignInAsync() {
    LogStep("Step 1: Platform sign-in");
    const Task<bool> signIn = _authService->SignInWithPlatformAsync();
    const bool isInTime = co_await EndsWithin(signIn, PlatformAuthTimeout);
    // The result is read only if the task ended in time; the short circuit keeps an unfinished
    // task from being asked.
    const bool isSignedIn = isInTime && signIn.Result();
    LogStep(fmt::format("Platform done. success={} timedOut={} IsAnonymous={}", isSignedIn, !isInTime,
                        _authService->IsAnonymous()));

    // Both conditions count: when the platform sign-in times out after 15 seconds but the player
    // is logged in all the same, that session is kept and no anonymous one is begun.
    if (!isSignedIn && !_authService->IsLoggedIn()) {
        LogStep("Step 2: Anonymous fallback");
        co_await EndsWithin(_authService->SignInAnonymouslyAsync(), AnonymousAuthTimeout);
        LogStep("non done. UserId=" + _authService->UserId());
    }
}

Task<> CloudStartupRunner::LoadAsync() {
    LogStep("Cloud load. UserId=" + _authService->UserId());
    const Task<CloudRecords> load = _cloudSaveService->LoadAllFieldsAsync();
    const bool isInTime = co_await EndsWithin(load, CloudLoadTimeout);
    // A timeout gives empty records, and the merge and both reloads below still run with them.
    const CloudRecords records = isInTime ? load.Result() : CloudRecords();
    LogStep("Cloud done");
    OnProgressChanged.Raise(ProgressLoaded);

    Saves::SaveService::ApplyCloudData(records.data, records.revisions);
    // The models reload after the cloud data has been applied; reloading earlier would miss what
    // the merge brings.
    _currencyModel->Reload();
    _blueprintsModel->Reload();
}

void CloudStartupRunner::LogStep(std::string_view message) const {
    if (debug) {
        Log::Info(LoggerExtensions::LogFormat(message, "FR", Color::Green));
    }
}

} // namespace Corvane::Services::Cloud
