/*
 * Sets the frame rate, counts playtime, and saves and uploads progress on a pause or when the
 * object is destroyed. Construct must have supplied the services before either. Each flush of
 * playtime restarts the count, so a pause followed by destruction does not add the same stretch
 * twice.
 */
#include "Scripts/Game/AppLifecycleHandler.h"

#include "Engine/Scene/Runtime.h"
#include "Engine/Scene/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Saves/Core/SaveService.h"
#include "Scripts/Saves/TimeSave.h"
#include "Scripts/Services/Cloud/CloudSaveService.h"
#include "Scripts/Services/Cloud/CloudService.h"

namespace Corvane::Game {

using namespace Engine;

namespace {

constexpr int TargetFrameRate = 60;

/// How long a quit may be held up for the last upload. What does not get through is sent at the next start.
constexpr double LastUploadSeconds = 2.0;

} // namespace

void AppLifecycleHandler::Construct(Services::Cloud::CloudService& cloudService,
                                    Services::Cloud::CloudSaveService& cloudSaveService,
                                    Economy::CurrencyModel& currencyModel, Saves::TimeSave& timeSave) {
    _cloudService = &cloudService;
    _cloudSaveService = &cloudSaveService;
    _currencyModel = &currencyModel;
    _timeSave = &timeSave;
}

int64_t AppLifecycleHandler::GetCurrentSessionSeconds() const {
    // The cast drops the fraction: 90.7 seconds count as 90.
    return static_cast<int64_t>(Time::RealTime() - _sessionStartTime);
}

void AppLifecycleHandler::FlushPlaytime() {
    _timeSave->AddPlaytime(GetCurrentSessionSeconds());
    _sessionStartTime = Time::RealTime();
}

void AppLifecycleHandler::Awake() {
    Runtime::SetTargetFrameRate(TargetFrameRate);
    _sessionStartTime = Time::RealTime();
}

void AppLifecycleHandler::OnApplicationPause(bool isPaused) {
    if (!isPaused) {
        return;
    }
    // Playtime is added before SaveAll, so that the save can include it.
    FlushPlaytime();
    if (_cloudService->IsInitialized()) {
        Saves::SaveService::SaveAll();
        // The upload is started here and not waited for, unlike the one in OnDestroy.
        _cloudSaveService->UploadWithRevisionAsync();
    }
}

void AppLifecycleHandler::OnApplicationQuit() {
    Tweens::KillAll();
}

void AppLifecycleHandler::OnDestroy() {
    FlushPlaytime();
    Saves::SaveService::SaveAll();
    Runtime::FinishTask(_cloudSaveService->UploadWithRevisionAsync(), LastUploadSeconds);
    // The reset comes last: done earlier, it could put the cleared currencies into the save and
    // the upload.
    _currencyModel->Reset();
}

} // namespace Corvane::Game
