#pragma once

#include "Engine/Core/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One way of behaving, owned by a StateMachine.
class MachineState : public Object {
public:
    const std::string& Name() const { return _name; }

    virtual void OnEnter() {}
    virtual void OnLogic() {}
    virtual void OnExit() {}

private:
    friend class StateMachine;

    std::string _name;
};

/// Named states, of which one is active from Init on. Requests and triggers act at once, even from inside a state's
/// enter or logic hook; one made from an exit hook follows the change in progress. A hook may even destroy the machine:
/// its state is kept until the hook returns. An unknown state name throws.
class StateMachine final : public Object {
public:
    using Guard = std::function<bool()>;

    /// After the new state's enter hook.
    Event<const MachineState&> OnStateChanged;

    /// The first state added is the start state, unless another is set.
    template <class T, class... Args>
    T& AddState(std::string name, Args&&... args) {
        return static_cast<T&>(Adopt(std::move(name), std::make_shared<T>(std::forward<Args>(args)...)));
    }

    void SetStartState(std::string name) { _startState = std::move(name); }
    bool HasState(std::string_view name) const;

    /// Guards are tested in the order they were added. They must not capture anything that ends before the machine.
    void AddTransition(std::string from, std::string to, Guard guard);
    void AddTriggerTransitionFromAny(std::string trigger, std::string to);

    /// Enters the start state.
    void Init();

    /// Takes at most one guarded transition, then runs the active state's logic.
    void OnLogic();

    /// Does nothing for an unknown trigger, or one that leads to the active state.
    void Trigger(std::string_view trigger);

    /// Asking for the active state leaves and re-enters it.
    void RequestStateChange(std::string_view name);

    /// Empty before Init.
    Ref<MachineState> ActiveState() const { return _active.get(); }
    std::string_view ActiveStateName() const { return _active ? std::string_view(_active->Name()) : ""; }

private:
    struct Transition {
        std::string from;
        std::string to;
        Guard guard;
    };

    struct TriggerTransition {
        std::string trigger;
        std::string to;
    };

    MachineState& Adopt(std::string name, std::shared_ptr<MachineState> state);
    std::shared_ptr<MachineState> Find(std::string_view name) const;

    /// Answers whether the machine still exists.
    bool ExitActiveState();
    void Enter(std::shared_ptr<MachineState> state);

    std::vector<std::shared_ptr<MachineState>> _states;
    std::vector<Transition> _transitions;
    std::vector<TriggerTransition> _triggerTransitions;
    std::string _startState;
    std::shared_ptr<MachineState> _active;
    std::shared_ptr<MachineState> _requestedOnExit;
    bool _isExiting = false;
};

} // namespace Engine
