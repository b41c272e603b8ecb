/*
 * Keeps the registered builders, a queue of requested loads and the two containers, one for the
 * project and one for the current scene. Load only queues; Runtime calls AdvanceLoads at the start
 * of a frame, which carries out at most one load by tearing the old scene down and building the
 * new one. Both teardown and shutdown run end hooks first, dispose containers next and free
 * objects last.
 */
#include "Engine/Scene/SceneManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Hierarchy.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Scheduler.h"

#include <fmt/format.h>

#include <map>

namespace Engine {
namespace {

// Keeps a throwing listener from cutting a scene change off halfway.
void Announce(Event<std::string>& event, const std::string& sceneName) {
    try {
        event.Raise(sceneName);
    } catch (...) {
        Log::Exception("a listener to scene changes");
    }
}

} // namespace

// The project must be declared before the scene, whose initialiser takes a pointer to it.
struct SceneManager::State {
    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    std::string activeName;
    std::unique_ptr<Container> project = std::make_unique<Container>();
    std::unique_ptr<Container> scene = std::make_unique<Container>(project.get());
    Event<std::string> onUnloaded;
    Event<std::string> onActiveChanged;
    Event<std::string> onLoaded;
};

void SceneManager::Register(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    PerRun<State>().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    return PerRun<State>().builders.contains(name);
}

std::shared_ptr<SceneLoad> SceneManager::Load(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error(fmt::format("There is no scene named '{}'", name));
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->_sceneName = name;
    // Shared with the caller, who has until the next frame's start to clear allowSceneActivation.
    PerRun<State>().loads.push_back(load);
    return load;
}

const std::string& SceneManager::ActiveSceneName() {
    return PerRun<State>().activeName;
}
Container& SceneManager::ProjectContainer() {
    return *PerRun<State>().project;
}
Container& SceneManager::SceneContainer() {
    return *PerRun<State>().scene;
}

// Prototypes count with the persistent objects here: everything outside the scene gets the project
// container.
Container& SceneManager::ContainerFor(const GameObject& object) {
    return object.GetResidence() == Residence::Scene ? SceneContainer() : ProjectContainer();
}

Event<std::string>& SceneManager::OnSceneUnloaded() {
    return PerRun<State>().onUnloaded;
}
Event<std::string>& SceneManager::OnActiveSceneChanged() {
    return PerRun<State>().onActiveChanged;
}
Event<std::string>& SceneManager::OnSceneLoaded() {
    return PerRun<State>().onLoaded;
}

void SceneManager::AdvanceLoads() {
    auto& loads = PerRun<State>().loads;
    if (loads.empty()) {
        return;
    }
    // Only the front load is looked at, so a held one also holds back those behind it. The copy
    // keeps it alive once it has left the queue.
    const std::shared_ptr<SceneLoad> load = loads.front();
    load->_progress = SceneLoad::ReadyProgress;

    // A held load that nobody has any longer could never be released.
    const bool isAbandoned = load.use_count() == 2;
    // The two owners are the queue and the local copy; a caller who still has the load makes it
    // three.
    if (load->allowSceneActivation || isAbandoned) {
        // Removed before building, so that a builder may queue another load, and one that throws
        // is not tried again in the next frame.
        loads.erase(loads.begin());
        UnloadScene();
        BuildScene(load->_sceneName);
        // Set before the starts run, so that start hooks find the load done.
        load->_progress = 1.0f;
        PerRun<Hierarchy>().RunStarts();
    }
}

void SceneManager::UnloadScene() {
    State& state = PerRun<State>();
    Hierarchy& hierarchy = PerRun<Hierarchy>();
    // End hooks may still use the scene's services and each other's objects, so disposal and
    // freeing wait for them.
    hierarchy.RunEndHooks(Residence::Scene);
    state.scene->Dispose();
    hierarchy.FreeAll(Residence::Scene);
    state.scene = std::make_unique<Container>(state.project.get());
    // The nameless scene before the first load goes without an announcement.
    if (!state.activeName.empty()) {
        Announce(state.onUnloaded, state.activeName);
    }
}

void SceneManager::BuildScene(const std::string& name) {
    State& state = PerRun<State>();
    Hierarchy& hierarchy = PerRun<Hierarchy>();
    state.activeName = name;
    Announce(state.onActiveChanged, name);
    // The lookup cannot fail: Load let only registered names through, and builders are not
    // removed.
    hierarchy.BuildScene([&] { state.builders.at(name)(*state.scene); });
    // The builder has declared the bindings by now. Objects are injected before the container
    // initialises, and wake only after both.
    state.scene->Build();
    hierarchy.InjectScene();
    state.scene->Initialize();
    hierarchy.WakeScene();
    Announce(state.onLoaded, name);
}

void SceneManager::Shutdown() {
    State& state = PerRun<State>();
    Hierarchy& hierarchy = PerRun<Hierarchy>();
    hierarchy.NotifyQuit();
    // The scene goes first, because its hooks and services may lean on the project's.
    hierarchy.RunEndHooks(Residence::Scene);
    state.scene->Dispose();
    hierarchy.RunEndHooks(Residence::Persistent);
    state.project->Dispose();
    // Destroys the waiting coroutines while the objects that their locals may point to still
    // exist.
    PerRun<Scheduler>().StopEverything();

    for (const Residence residence : {Residence::Scene, Residence::Persistent, Residence::Prototype}) {
        hierarchy.FreeAll(residence);
    }
    state.scene.reset();
    state.project.reset();
}

} // namespace Engine
