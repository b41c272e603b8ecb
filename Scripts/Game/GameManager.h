/*
 * Declares a component that is wired through its one public method and otherwise runs on the
 * engine's callbacks, which are private here. It keeps the addresses of what it is given and owns
 * none of it.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane::Bootstrap {
struct BootstrapState;
}

namespace Corvane::Saves {
class TimeSave;
}

namespace Corvane::Services {
class RewardCampsService;
}

namespace Corvane::Units::Data {
class UnitsRegistry;
}

namespace Corvane::Zones {
class PursuerSpawnService;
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

namespace Corvane::Game {

/// The root of a sea scene. It drives the services that fill the sea, and when the scene ends it empties the registries
/// that outlive it.
class GameManager final : public Engine::Component {
public:
    // Has to come before Awake, which uses the registry without a check. The arguments must stay
    // alive until OnDestroy has run, since it still calls several of them.
    void Construct(Saves::TimeSave& timeSave, Sounds::AudioManager& audioManager,
                   const Bootstrap::BootstrapState& bootstrapState, Units::Data::UnitsRegistry& unitsRegistry,
                   UISystem::Screens::ScreenManager& screenManager, UISystem::Dialogs::DialogsManager& dialogsManager,
                   Services::RewardCampsService& campsService, Zones::PursuerSpawnService& pursuerSpawnService);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Saves::TimeSave* _timeSave = nullptr;
    Engine::Ref<Sounds::AudioManager> _audioManager;
    // Read in OnDestroy through the pointer, so what counts is the state at the scene's end, not
    // at the time of Construct.
    const Bootstrap::BootstrapState* _bootstrapState = nullptr;
    Units::Data::UnitsRegistry* _unitsRegistry = nullptr;
    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
    Services::RewardCampsService* _campsService = nullptr;
    Zones::PursuerSpawnService* _pursuerSpawnService = nullptr;
};

} // namespace Corvane::Game
