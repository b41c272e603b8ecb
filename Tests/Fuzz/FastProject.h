#pragma once

#include "Engine/Scene/Clock.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Task.h"
#include "Platform/LocalServices.h"
#include "Tests/Fuzz/FuzzGame.h"

#include <functional>
#include <stdexcept>

namespace Tests::Fuzz {

/// The local services on a device's folders, and the part of the game's project that an input reaches, with no scene:
/// quick enough to build afresh for every input, where a whole game takes seconds.
class FastProject {
public:
    using Installer = std::function<void(Engine::Container&)>;

    /// The records, the wallets and the cloud's services.
    static void InstallSaves(Engine::Container& project);

    /// All of the game's project.
    static void InstallAll(Engine::Container& project);

    FastProject(const Folders& folders, const Installer& install);

    template <class T>
    static T& Get() {
        return Engine::SceneManager::ProjectContainer().Resolve<T>();
    }

    /// Runs frames until the task has ended, and answers its result or throws its fault.
    template <class T>
    T Await(const Engine::Task<T>& task) {
        for (int frame = 0; !task.IsCompleted(); ++frame) {
            if (frame == 60 * 60) {
                throw std::runtime_error("a task did not end in a minute");
            }
            _runtime.Step();
        }
        return task.Result();
    }

private:
    Engine::VirtualClock _clock;
    Platform::LocalServices _services;
    Engine::Runtime _runtime; ///< Last, so that the destroy hooks can still save.
};

} // namespace Tests::Fuzz
