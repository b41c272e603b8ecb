#pragma once

#include "Engine/Scene/Component.h"

#include <cstdint>

namespace Corvane::Services::Cloud {
class CloudService;
class CloudSaveService;
} // namespace Corvane::Services::Cloud

namespace Corvane::Economy {
class CurrencyModel;
}

namespace Corvane::Saves {
class TimeSave;
}

namespace Corvane::Game {

/// Counts the time played, and saves and uploads everything when the game goes to the background or ends.
class AppLifecycleHandler final : public Engine::Component {
public:
    void Construct(Services::Cloud::CloudService& cloudService, Services::Cloud::CloudSaveService& cloudSaveService,
                   Economy::CurrencyModel& currencyModel, Saves::TimeSave& timeSave);

    /// The whole seconds that are not yet in the time record. Time in the background counts.
    int64_t GetCurrentSessionSeconds() const;
    void FlushPlaytime();

private:
    void Awake() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    Services::Cloud::CloudService* _cloudService = nullptr;
    Services::Cloud::CloudSaveService* _cloudSaveService = nullptr;
    Economy::CurrencyModel* _currencyModel = nullptr;
    Saves::TimeSave* _timeSave = nullptr;
    double _sessionStartTime = 0.0; ///< Real time.
};

} // namespace Corvane::Game
