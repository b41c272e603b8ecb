/*
 * Makes, wakes, updates, ends and frees the objects of a run. A change of activity goes in two
 * steps: UpdateActiveFlags sets flags down a branch and lists the affected components in _behind,
 * then CatchUpFrom lets them react. A scene goes through BuildScene, InjectScene and WakeScene, in
 * that order, with its dormant top-level objects kept in _sceneBuild. Destruction is queued until
 * DestroyDoomed, which runs an object's end hooks until none are left and only then frees it.
 */
#include "Engine/Scene/Hierarchy.h"

#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"

namespace Engine {
namespace {

void CollectObjects(const std::vector<Transform*>& branches, std::vector<GameObject*>& objects) {
    for (const Transform* branch : branches) {
        // Parents come before their children: A with children B and C, and D below B, gives A, B,
        // D, C. RunEndHooks runs hooks in this order and Free deletes in reverse.
        objects.push_back(&branch->GetGameObject());
        CollectObjects(branch->Children(), objects);
    }
}

} // namespace

GameObject& Hierarchy::Create(std::string name, Transform* parent) {
    auto* const object = new GameObject(std::move(name), ++_lastInstanceId);
    auto* const transform = new Transform();
    object->_components.emplace_back(transform);
    object->_transform = transform;
    transform->_object = object;
    transform->_class = &Detail::ComponentClass::Of<Transform>();
    transform->_parent = parent;
    transform->Siblings().push_back(transform);

    if (parent != nullptr) {
        object->_layer = parent->GetGameObject()._layer;
        parent->PrepareChild(*object);
    } else if (_isBuildingScene) {
        object->_isDormant = true;
        _sceneBuild.emplace_back(object);
    }
    RefreshActivation(*object);
    return *object;
}

void Hierarchy::MoveRoot(GameObject& root, Residence residence) {
    // Finds the list by the old residence, so it must run before the field changes.
    std::erase(Roots(root._residence), root._transform);
    root._residence = residence;
    Roots(residence).push_back(root._transform);
    if (residence == Residence::Prototype) {
        // Left in this list, a prototype would be woken with the scene.
        std::erase(_sceneBuild, &root);
    }
}

void Hierarchy::BuildScene(const std::function<void()>& build) {
    _isBuildingScene = true;
    _isSceneInjected = false;
    try {
        build();
    } catch (...) {
        _isBuildingScene = false;
        throw;
    }
    _isBuildingScene = false;
}

void Hierarchy::InjectScene() {
    // Set before the loop, so that a component added to a scene object during injection is
    // injected at once by Attach.
    _isSceneInjected = true;
    for (const Ref<GameObject>& object : _sceneBuild) {
        // A service that the builder asked for is awake already, and whatever hangs from another is injected with it.
        const Transform* const parent = object ? object->_transform->_parent : nullptr;
        const bool isTopmost = parent == nullptr || !parent->GetGameObject().HasInherited(&GameObject::_isDormant);
        if (object && object->_isDormant && isTopmost) {
            SceneManager::ContainerFor(*object).InjectGameObject(*object);
        }
    }
}

bool Hierarchy::AwaitsInjection(const GameObject& object) const {
    const auto isOfScene = [&](const Ref<GameObject>& built) { return built == &object; };
    // A dormant object outside _sceneBuild, such as a prototype, keeps waiting even after the
    // scene has been injected.
    if (object._isDormant && !(_isSceneInjected && std::ranges::any_of(_sceneBuild, isOfScene))) {
        return true;
    }
    const Transform* const parent = object._transform->_parent;
    return parent != nullptr && AwaitsInjection(parent->GetGameObject());
}

void Hierarchy::WakeScene() {
    const size_t first = _behind.size();
    // Flags are set across the whole scene before CatchUpFrom runs, so a wake hook finds the other
    // objects' flags already up to date.
    for (const Ref<GameObject>& object : std::exchange(_sceneBuild, {})) {
        if (object) {
            object->_isDormant = false;
            UpdateActiveFlags(*object);
        }
    }
    CatchUpFrom(first);
}

void Hierarchy::Wake(GameObject& object) {
    object._isDormant = false;
    RefreshActivation(object);
}

void Hierarchy::RefreshActivation(GameObject& object) {
    // Hooks can call back into here. With 5 entries waiting, the inner call starts at 5, handles
    // its own and cuts the list back to 5, leaving the outer call's entries alone.
    const size_t first = _behind.size();
    UpdateActiveFlags(object);
    CatchUpFrom(first);
}

void Hierarchy::UpdateActiveFlags(GameObject& object) {
    const Transform* const parent = object._transform->_parent;
    const bool isActive = object._isActiveSelf && !object._isDormant && !object._isEnding &&
                          (parent == nullptr || parent->GetGameObject()._isActiveInHierarchy);
    // The flags below depend on this one, so if it is unchanged the branch needs no visit.
    if (std::exchange(object._isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    for (const auto& component : object._components) {
        _behind.emplace_back(*component);
    }
    for (const Transform* child : object._transform->Children()) {
        UpdateActiveFlags(child->GetGameObject());
    }
}

void Hierarchy::CatchUpFrom(size_t first) {
    // The size is read anew and entries are reached by index, because a nested call may grow the
    // vector and move it.
    for (size_t index = first; index < _behind.size(); ++index) {
        if (Component* const component = _behind[index].Get()) {
            component->CatchUp();
        }
    }
    _behind.resize(first);
}

void Hierarchy::AddToQueues(Component& component) {
    if (!component._hasStarted && component._class->Has(Hook::Start)) {
        _unstarted.emplace_back(component);
    }
    for (HookQueue& queue : _queues) {
        queue.Add(component);
    }
}

void Hierarchy::RemoveFromQueues(Component& component) {
    for (HookQueue& queue : _queues) {
        queue.Remove(component);
    }
}

void Hierarchy::RunUpdates(Hook hook) {
    RunStarts();
    // The hook's value is the index, so FixedUpdate, Update and LateUpdate must stay 0, 1 and 2,
    // as HookQueue's constructor also expects.
    _queues.at(static_cast<size_t>(hook)).Run();
}

void Hierarchy::RunStarts() {
    // By index: a start may enable more components.
    for (size_t index = 0; index < _unstarted.size(); ++index) {
        Component* const component = _unstarted[index].Get();
        // The order of the tests matters: a component disabled before its start keeps _hasStarted
        // false, so AddToQueues can list it again later. Setting the flag before the call also
        // makes a component that is listed twice start once.
        if (component != nullptr && component->_isLive && !std::exchange(component->_hasStarted, true)) {
            component->Guard([component] { component->Start(); });
        }
    }
    _unstarted.clear();
}

void Hierarchy::NotifyPause(bool isPaused) {
    for (const Ref<Component>& component : FindAllInScene<Component>()) {
        if (component && component->_stage == Component::Stage::Awake) {
            component->Guard([&] { component->OnApplicationPause(isPaused); });
        }
    }
}

void Hierarchy::NotifyQuit() {
    for (const Ref<Component>& component : FindAllInScene<Component>()) {
        if (component && component->_stage == Component::Stage::Awake) {
            component->Guard([&] { component->OnApplicationQuit(); });
        }
    }
}

void Hierarchy::DestroyDoomed() {
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        // Taking the list away first lets hooks doom more without disturbing this loop; the outer
        // loop then picks those up.
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) {
                component->RunDestroyHook();
                Free(*component);
            }
        }

        std::vector<Transform*> branches;
        for (const Ref<GameObject>& object : std::exchange(_doomedObjects, {})) {
            if (object) {
                branches.push_back(object->_transform);
            }
        }
        // Repeats until a pass finds nothing to end, since a hook may add components or children
        // to these branches.
        while (RunEndHooks(branches)) {
        }
        Free(branches);
    }
}

void Hierarchy::RunEndHooks(Residence residence) {
    // Hooks may make new objects, which must end too.
    do {
        for (const Transform* root : Roots(residence)) {
            // Noted before the hooks run, so FreeAll can still find a root that one of them moved
            // out of this list.
            _endedRoots[static_cast<size_t>(residence)].emplace_back(root->GetGameObject());
        }
    } while (RunEndHooks(std::vector(Roots(residence))));
}

void Hierarchy::FreeAll(Residence residence) {
    RunEndHooks(residence);
    std::vector<Transform*> branches = Roots(residence);
    for (const Ref<GameObject>& root : std::exchange(_endedRoots[static_cast<size_t>(residence)], {})) {
        if (root) {
            branches.push_back(root->_transform);
        }
    }
    Free(branches);
}

bool Hierarchy::RunEndHooks(const std::vector<Transform*>& branches) {
    const size_t first = _behind.size();
    for (const Transform* branch : branches) {
        // The flag forces the branch inactive, so its components catch up with that before their
        // destroy hooks run.
        branch->GetGameObject()._isEnding = true;
        UpdateActiveFlags(branch->GetGameObject());
    }
    CatchUpFrom(first);

    std::vector<GameObject*> objects;
    CollectObjects(branches, objects);
    bool anyEnded = false;
    for (const GameObject* object : objects) {
        // A hook may have rescued the object, by returning it to its pool.
        for (size_t index = 0; index < object->ComponentCount() && object->HasInherited(&GameObject::_isEnding);
             ++index) {
            if (Component& component = object->ComponentAt(index); component._stage != Component::Stage::Destroyed) {
                component.RunDestroyHook();
                anyEnded = true;
            }
        }
    }
    return anyEnded;
}

void Hierarchy::Free(const std::vector<Transform*>& branches) {
    // A branch may be listed twice, or hang from another; once cut loose, each is collected once.
    std::vector<Transform*> loose;
    for (Transform* branch : branches) {
        // A second listing erases nothing and is skipped. If A and its child B are both listed, B
        // is cut from A, so collecting A does not reach it again.
        if (std::erase(branch->Siblings(), branch) > 0) {
            loose.push_back(branch);
        }
    }
    std::vector<GameObject*> objects;
    CollectObjects(loose, objects);

    // Every Ref goes empty before the first destructor runs.
    for (GameObject* object : objects) {
        object->Retire();
        for (const auto& component : object->_components) {
            component->Retire();
        }
    }
    // Reversed, so an object is deleted before the one it hangs from.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        delete *object;
    }
}

void Hierarchy::Free(Component& component) {
    component.Retire();
    std::erase_if(component._object->_components,
                  [address = &component](const auto& owned) { return owned.get() == address; });
}

} // namespace Engine
