/*
 * Declares the installer that carries the project-wide objects from where they are assigned to the
 * container. Its types are only forward declared, so including this header does not pull in
 * theirs; Template is included in full because members of it are held by value.
 */
#pragma once

#include "Engine/Scene/Template.h"

namespace Engine {
class Container;
}

namespace Corvane::Game {
class AppLifecycleHandler;
class CoroutineRunner;
class GameSettings;
class VibrationController;
class Wind;
} // namespace Corvane::Game

namespace Corvane::Services::Location {
class LocationsRegistry;
}

namespace Corvane::Services::Scene {
class LoadingCurtain;
}

namespace Corvane::Units::Data {
class UnitsRegistry;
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

/// Binds the frame that every scene stands in: settings, registries, scene loading and audio.
class ProjectInstaller {
public:
    // Nothing in the installer deletes what these six pointers refer to. InstallBindings
    // dereferences each of them unchecked, so all must be assigned before it is called.
    Corvane::Game::GameSettings* gameSettings = nullptr;
    Corvane::Units::Data::UnitsRegistry* unitsRegistry = nullptr;
    UISystem::Dialogs::DialogsManager* dialogsManager = nullptr;
    UISystem::Screens::ScreenManager* screenManager = nullptr;
    Corvane::Services::Location::LocationsRegistry* locationsRegistry = nullptr;
    Corvane::Game::VibrationController* vibrationController = nullptr;
    Engine::Template<Corvane::Game::Wind> wind;
    Engine::Template<Sounds::AudioManager> audioManager;
    Engine::Template<Corvane::Game::AppLifecycleHandler> appLifecycleHandler;
    Engine::Template<Corvane::Game::CoroutineRunner> coroutineRunner;
    Engine::Template<Corvane::Services::Scene::LoadingCurtain> loadingCurtain;

    void InstallBindings(Engine::Container& container);
};
