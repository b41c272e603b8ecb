#pragma once

#include "Engine/Scene/HookQueue.h"

#include <array>
#include <functional>
#include <vector>

namespace Engine {

/// Owns every object, through the trees that hang from its roots, and takes components through their lives. Nothing
/// is freed while a hook is on the stack, which is why plain pointers are safe in here. Internal to the engine.
class Hierarchy {
public:
    GameObject& Create(std::string name, Transform* parent);
    std::vector<Transform*>& Roots(Residence residence) { return _roots[static_cast<size_t>(residence)]; }
    void MoveRoot(GameObject& root, Residence residence);

    /// Runs a scene's builder. The top-level objects it makes stay dormant until WakeScene.
    void BuildScene(const std::function<void()>& build);
    bool IsBuildingScene() const { return _isBuildingScene; }
    void InjectScene();
    void WakeScene();

    /// Whether the object is part of a scene or template whose injection is still to come.
    bool AwaitsInjection(const GameObject& object) const;

    /// Ends an object's dormancy.
    void Wake(GameObject& object);

    /// Passes a change of parent or of an active flag down the tree, and then runs the hooks that follow from it.
    void RefreshActivation(GameObject& object);

    void AddToQueues(Component& component);
    void RemoveFromQueues(Component& component);

    void RunStarts();

    /// Starts whatever has not started, and then runs one of the three updates.
    void RunUpdates(Hook hook);
    void NotifyPause(bool isPaused);
    void NotifyQuit();

    void DestroyLater(GameObject& object) { _doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    void DestroyDoomed();

    /// The two halves of ending every object of one residence.
    void RunEndHooks(Residence residence);
    void FreeAll(Residence residence);

private:
    void UpdateActiveFlags(GameObject& object);
    void CatchUpFrom(size_t first);

    /// Answers whether any component was left to end.
    bool RunEndHooks(const std::vector<Transform*>& branches);
    static void Free(const std::vector<Transform*>& branches);
    static void Free(Component& component);

    std::array<std::vector<Transform*>, 3> _roots;
    std::array<HookQueue, 3> _queues{HookQueue(Hook::FixedUpdate), HookQueue(Hook::Update),
                                     HookQueue(Hook::LateUpdate)};
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _behind; ///< Their objects' activity has changed. A stack: hooks change more of it.
    std::vector<Ref<GameObject>> _sceneBuild;
    std::vector<Ref<GameObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::array<std::vector<Ref<GameObject>>, 3> _endedRoots; ///< By residence; a hook may move one elsewhere.
    int _lastInstanceId = 0;
    bool _isBuildingScene = false;
    bool _isSceneInjected = false;
};

} // namespace Engine
