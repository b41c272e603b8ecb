#pragma once

#include "Content/Game/Game.h"
#include "Engine/Scene/Clock.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Task.h"
#include "Tests/Fuzz/FuzzGame.h"

#include <stdexcept>

namespace Tests::Fuzz {

/// The game's services and records on a device's folders, with no scene: quick enough to build afresh for every
/// input, where a whole game takes seconds.
class FastProject {
public:
    explicit FastProject(const Folders& folders);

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
            _game.GetRuntime().Step();
        }
        return task.Result();
    }

private:
    Engine::VirtualClock _clock;
    Content::Game _game;
};

} // namespace Tests::Fuzz
