/*
 * Holds named states and moves between them by polled guards, triggers or direct requests, all of
 * which end in RequestStateChange. A change exits the active state, enters the next and then
 * raises OnStateChanged. State hooks and listeners are game code that may request further changes
 * or destroy the machine, so a Ref to itself is checked before members are touched again.
 */
#include "Engine/Scene/StateMachine.h"

#include "Engine/Core/Log.h"

namespace Engine {

MachineState& StateMachine::Adopt(std::string name, std::shared_ptr<MachineState> state) {
    if (HasState(name)) {
        throw std::logic_error(fmt::format("The state machine already has a state \"{}\"", name));
    }
    // The first state adopted is the one Init enters. The name is copied here because it is moved
    // away below.
    if (_startState.empty()) {
        _startState = name;
    }
    state->_name = std::move(name);
    return *_states.emplace_back(std::move(state));
}

bool StateMachine::HasState(std::string_view name) const {
    return Find(name) != nullptr;
}

// The names are not checked here: an unknown target throws only when the transition is taken.
void StateMachine::AddTransition(std::string from, std::string to, Guard guard) {
    _transitions.push_back({std::move(from), std::move(to), std::move(guard)});
}

void StateMachine::AddTriggerTransitionFromAny(std::string trigger, std::string to) {
    _triggerTransitions.push_back({std::move(trigger), std::move(to)});
}

void StateMachine::Init() {
    RequestStateChange(_startState);
}

void StateMachine::OnLogic() {
    if (!_active) {
        throw std::logic_error("The state machine runs before its Init");
    }
    const Ref<StateMachine> self = this;
    // The earliest added transition that fits wins, and guards after it are not called. At most
    // one is taken per call.
    const auto taken = std::ranges::find_if(_transitions, [this](const Transition& transition) {
        return transition.from == _active->Name() && transition.guard();
    });
    if (taken != _transitions.end()) {
        RequestStateChange(taken->to);
    }
    if (self) {
        // The state just entered gets its logic in the same call. The copy keeps it alive should
        // it leave itself or destroy the machine.
        const std::shared_ptr<MachineState> running = _active;
        running->OnLogic();
    }
}

void StateMachine::Trigger(std::string_view trigger) {
    const auto taken = std::ranges::find(_triggerTransitions, trigger, &TriggerTransition::trigger);
    // A trigger towards the active state does nothing, whereas a direct request for it exits and
    // enters it again.
    if (taken != _triggerTransitions.end() && taken->to != ActiveStateName()) {
        RequestStateChange(taken->to);
    }
}

void StateMachine::RequestStateChange(std::string_view name) {
    std::shared_ptr<MachineState> next = Find(name);
    if (!next) {
        throw std::logic_error(fmt::format("The state machine has no state \"{}\"", name));
    }
    // Asked for by the state that is leaving. If attack is left for idle and its exit requests
    // dead, idle is entered first and then dead. A later request during the same exit replaces an
    // earlier one.
    if (_isExiting) {
        _requestedOnExit = std::move(next);
        return;
    }
    if (!ExitActiveState()) {
        return;
    }
    const Ref<StateMachine> self = this;
    // Taken out before entering, as OnEnter may change state itself and would otherwise use it up.
    const std::shared_ptr<MachineState> following = std::exchange(_requestedOnExit, nullptr);
    Enter(std::move(next));
    if (self && following) {
        RequestStateChange(following->Name());
    }
}

std::shared_ptr<MachineState> StateMachine::Find(std::string_view name) const {
    const auto found = std::ranges::find(_states, name, &MachineState::Name);
    return found != _states.end() ? *found : nullptr;
}

bool StateMachine::ExitActiveState() {
    const Ref<StateMachine> self = this;
    if (const std::shared_ptr<MachineState> leaving = _active) {
        _isExiting = true;
        try {
            leaving->OnExit();
        } catch (...) {
            // The change goes on: a ship that fails to leave its attack must still die.
            Log::Exception(fmt::format("the exit of state \"{}\"", leaving->Name()));
        }
    }
    if (self) {
        _isExiting = false;
    }
    // False means that the exit destroyed the machine, and the caller must return without touching
    // it.
    return static_cast<bool>(self);
}

void StateMachine::Enter(std::shared_ptr<MachineState> state) {
    const Ref<StateMachine> self = this;
    _active = state;
    state->OnEnter();
    // If OnEnter already moved on, the inner change has raised its own event, and raising this one
    // now would report a state that is no longer active.
    if (self && _active == state) {
        OnStateChanged.Raise(*state);
    }
}

} // namespace Engine
