/*
 * Keeps the listeners of an event consistent while callbacks add, remove, raise again or destroy
 * the event. Removal only stamps a listener with the clock, and Sweep erases it once no raise is
 * running. Each Raising links to the one around it and compares its own start with those stamps to
 * decide whom to call.
 */
#include "Engine/Core/Event.h"

#include <algorithm>

namespace Engine {

EventBase::~EventBase() {
    if (_raising == nullptr) {
        return;
    }
    Raising* outermost = _raising;
    while (outermost->_outer != nullptr) {
        outermost = outermost->_outer;
    }
    // The outermost raise ends last, so it takes over the list and the nested ones read it from
    // there. Clearing their event pointer keeps their destructors away from the destroyed event.
    outermost->_inherited = std::move(_listeners);
    for (Raising* raising = _raising; raising != nullptr; raising = raising->_outer) {
        raising->_event = nullptr;
        raising->_listeners = &outermost->_inherited;
    }
}

ListenerId EventBase::AddErased(const Detail::ErasedCallback& callback) {
    // An event that is seldom raised would otherwise collect the dead listeners of every scene.
    _needsSweep |= _listeners.size() == _listeners.capacity();
    Sweep();
    // Ids come from the clock after it is advanced, so they start at 1 and never equal
    // ListenerId::None.
    _listeners.push_back({callback, ListenerId{++_clock}});
    return _listeners.back().id;
}

void EventBase::RemoveErased(const Detail::ErasedCallback& method) {
    // Searches from the back and skips those already removed, so repeated calls undo repeated
    // subscriptions, latest first.
    const auto latest = std::find_if(_listeners.rbegin(), _listeners.rend(), [&](const Listener& listener) {
        return listener.removedAt == 0 && listener.callback.owner == method.owner &&
               listener.callback.invoke == method.invoke && listener.callback.storage == method.storage;
    });
    if (latest != _listeners.rend()) {
        MarkRemoved(*latest);
        Sweep();
    }
}

void EventBase::Remove(ListenerId id) {
    for (Listener& listener : _listeners) {
        if (listener.id == id) {
            MarkRemoved(listener);
        }
    }
    Sweep();
}

void EventBase::RemoveAll(const Object* owner) {
    for (Listener& listener : _listeners) {
        if (listener.callback.owner == owner->Identity()) {
            MarkRemoved(listener);
        }
    }
    Sweep();
}

void EventBase::Clear() {
    for (Listener& listener : _listeners) {
        MarkRemoved(listener);
    }
    Sweep();
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(_listeners, [](const Listener& listener) {
        return listener.removedAt == 0 && listener.callback.owner.IsAlive();
    });
}

void EventBase::MarkRemoved(Listener& listener) {
    // The first stamp stands. If a removal at 5 were stamped again at 7, a raise that began at 6
    // would wrongly call the listener.
    if (listener.removedAt == 0) {
        listener.removedAt = ++_clock;
        _needsSweep = true;
    }
}

void EventBase::Sweep() {
    // Erasing during a raise would shift the positions that Next counts through. The flag stays
    // set, so the sweep happens when the outermost raise ends.
    if (_raising != nullptr || !_needsSweep) {
        return;
    }
    _needsSweep = false;
    std::erase_if(_listeners, [](const Listener& listener) {
        return listener.removedAt != 0 || !listener.callback.owner.IsAlive();
    });
}

// The count is fixed here, so listeners added during the raise wait for the next one.
EventBase::Raising::Raising(EventBase& event)
    : _event(&event),
      _outer(event._raising),
      _listeners(&event._listeners),
      _beganAt(++event._clock),
      _count(event._listeners.size()) {
    event._raising = this;
}

EventBase::Raising::~Raising() {
    if (_event != nullptr) {
        // Restored before the sweep, which does nothing while an outer raise remains.
        _event->_raising = _outer;
        _event->Sweep();
    }
}

const Detail::ErasedCallback* EventBase::Raising::Next() {
    while (_next < _count) {
        const Listener& listener = (*_listeners)[_next++];
        // A raise that began at 7 still calls a listener removed at 8, while a nested one begun at
        // 9 skips it.
        if (listener.removedAt == 0 || listener.removedAt > _beganAt) {
            return &listener.callback;
        }
    }
    return nullptr;
}

} // namespace Engine
