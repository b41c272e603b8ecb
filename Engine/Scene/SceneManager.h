#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Container.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A change of scene that has been asked for.
class SceneLoad {
public:
    /// Where progress stops while activation is held.
    static constexpr float ReadyProgress = 0.9f;

    float Progress() const { return _progress; }

    /// Whether the new scene is active and its objects have woken.
    bool IsDone() const { return _progress == 1.0f; }

    /// Clear it at once to keep the old scene until it is set again.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;

    std::string _sceneName;
    float _progress = 0.0f;
};

/// Knows the scenes by name and replaces one with the next, always at the start of a frame. Before the first load
/// there is an empty scene without a name.
class SceneManager {
public:
    /// Makes the scene's objects, and declares the bindings of its container.
    using SceneBuilder = std::function<void(Container&)>;

    static void Register(std::string name, SceneBuilder builder);
    static bool HasScene(std::string_view name);

    /// Loads are carried out in the order they were asked for. An unknown name logs an error and answers null.
    static std::shared_ptr<SceneLoad> Load(std::string_view name);

    static const std::string& ActiveSceneName();
    static Container& ProjectContainer();
    static Container& SceneContainer();

    /// The container that lasts as long as the object.
    static Container& ContainerFor(const GameObject& object);

    /// Each gives the scene's name. In order: the old objects are gone; the new scene is about to be built; its
    /// objects have woken, but not started.
    static Event<std::string>& OnSceneUnloaded();
    static Event<std::string>& OnActiveSceneChanged();
    static Event<std::string>& OnSceneLoaded();

private:
    friend class Runtime;

    struct State;

    static void AdvanceLoads();
    static void UnloadScene();
    static void BuildScene(const std::string& name);
    static void Shutdown();
};

} // namespace Engine
