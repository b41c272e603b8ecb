/*
 * Forward declarations are enough here, because the services are held only as pointers or a Ref;
 * the .cpp includes the full types. Construct stores them, and the engine's callbacks do the rest:
 * Awake, then Start with its routine, then any pauses, and OnDestroy at the end. Pausing and
 * leaving share SaveFleet.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Analytics {
class AnalyticsWrapper;
}

namespace Corvane::Ads {
class AdService;
}

namespace Corvane::Economy {
class CurrencyModel;
}

namespace Corvane::Holding::Data {
class HoldResourceConfig;
}

namespace Corvane::Saves {
class ShipsSave;
class WeaponsSave;
} // namespace Corvane::Saves

namespace Corvane::Services {
class AppRaterService;
}

namespace Sounds {
class AudioManager;
}

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Port {

/// The root of the port scene. It banks what the player brought home, closes the books on the voyage, and tidies up
/// when they leave.
class PortManager final : public Engine::Component {
public:
    // Awake dereferences this without a check, so it must be set before the scene opens.
    const Holding::Data::HoldResourceConfig* holdResourceConfig = nullptr;

    void Construct(Saves::ShipsSave& shipsSave, Saves::WeaponsSave& weaponsSave, Sounds::AudioManager& audioManager,
                   Ads::AdService& adService, Services::AppRaterService& appRaterService,
                   UISystem::Screens::ScreenManager& screenManager, UISystem::Dialogs::DialogsManager& dialogsManager,
                   ::Analytics::AnalyticsWrapper& analyticsWrapper, Economy::CurrencyModel& currencyModel);

private:
    void Awake() override;
    // EnterPort suspends for a frame partway through, so it is run as a routine.
    void Start() override { StartRoutine(EnterPort()); }
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;

    Engine::Routine EnterPort();
    void SaveFleet();

    // None of these services is owned here. They are null until Construct, and the methods do not
    // test them.
    Saves::ShipsSave* _shipsSave = nullptr;
    Saves::WeaponsSave* _weaponsSave = nullptr;
    Engine::Ref<Sounds::AudioManager> _audioManager;
    Ads::AdService* _adService = nullptr;
    Services::AppRaterService* _appRaterService = nullptr;
    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
    ::Analytics::AnalyticsWrapper* _analyticsWrapper = nullptr;
    Economy::CurrencyModel* _currencyModel = nullptr;
};

} // namespace Corvane::Port
