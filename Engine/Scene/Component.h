#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Routine.h"

#include <array>
#include <string>

namespace Engine {

class Collider;
struct Collision;

/// A piece of behaviour on a GameObject, made by GameObject::AddComponent. It knows its object from `Construct` on,
/// not yet in its constructor. An exception that escapes a hook is logged, and the frame goes on.
class Component : public Object, public ComponentLookups<Component> {
public:
    GameObject& GetGameObject() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }

    /// A disabled component gets no updates, but its methods, events, contacts and routines go on working.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return _isEnabled && _object->IsActiveInHierarchy(); }

    /// Runs the routine to its first wait. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Takes this component off its object at the end of the frame.
    void DestroyComponent();

    /// The class it was added as.
    TypeKey ConcreteType() const { return _class->type; }

    /// Its class and its object's path, for the log.
    std::string Describe() const;

private:
    friend class Container;
    friend class GameObject;
    friend class Hierarchy;
    friend class HookQueue;
    friend class Detail::ComponentQuery;

    /// Once, inside the object's first activation, whether or not the component is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}

    /// Once, before its first update.
    virtual void Start() { _class->MarkAbsent(Hook::Start); }
    virtual void FixedUpdate() { _class->MarkAbsent(Hook::FixedUpdate); }
    virtual void Update() { _class->MarkAbsent(Hook::Update); }
    virtual void LateUpdate() { _class->MarkAbsent(Hook::LateUpdate); }
    virtual void OnDisable() {}

    /// Only if it has woken. Whatever is destroyed along with it can still be used here.
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter(const Collision&) { _class->MarkAbsent(Hook::CollisionEnter); }
    virtual void OnCollisionStay(const Collision&) { _class->MarkAbsent(Hook::CollisionStay); }
    virtual void OnCollisionExit(const Collision&) { _class->MarkAbsent(Hook::CollisionExit); }
    virtual void OnTriggerEnter(Collider&) { _class->MarkAbsent(Hook::TriggerEnter); }
    virtual void OnTriggerStay(Collider&) { _class->MarkAbsent(Hook::TriggerStay); }
    virtual void OnTriggerExit(Collider&) { _class->MarkAbsent(Hook::TriggerExit); }

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    template <class Action>
    void Guard(Action action) {
        try {
            action();
        } catch (...) {
            LogEscapedException();
        }
    }

    void LogEscapedException() const;
    void InjectFrom(Container& container);

    /// Wakes, enables or disables it until it agrees with its own flag and its object's.
    void CatchUp();
    void RunDestroyHook();

    enum class Stage : uint8_t { Asleep, Waking, Awake, Destroyed };

    GameObject* _object = nullptr;
    Detail::ComponentClass* _class = nullptr;
    std::array<int, 3> _queueSlots{-1, -1, -1}; ///< Its place in each update queue, by Hook.
    Stage _stage = Stage::Asleep;
    bool _isEnabled = true;
    bool _isLive = false; ///< Between OnEnable and OnDisable.
    bool _hasStarted = false;
    bool _hasHostedRoutines = false;
    bool _isEnding = false;
};

} // namespace Engine
