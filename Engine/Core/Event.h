#pragma once

#include "Engine/Core/Callback.h"

#include <cstdint>
#include <exception>
#include <vector>

namespace Engine {

/// Names one subscription, so that a lambda can be removed again.
enum class ListenerId : uint64_t { None };

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    void Remove(ListenerId id);

    /// Drops every listener of this owner.
    void RemoveAll(const Object* owner);
    void Clear();
    bool HasListeners() const;

protected:
    struct Listener {
        Detail::ErasedCallback callback;
        ListenerId id;
        uint64_t removedAt = 0; ///< Raises that began before this moment still call it.
    };

    /// One raise in progress. It outlives the event if a listener destroys that.
    class Raising {
    public:
        explicit Raising(EventBase& event);
        Raising(const Raising&) = delete;
        ~Raising();

        /// Null after the last listener.
        const Detail::ErasedCallback* Next();

    private:
        friend class EventBase;

        EventBase* _event;
        Raising* _outer;
        std::vector<Listener>* _listeners;
        std::vector<Listener> _inherited;
        uint64_t _beganAt;
        size_t _count;
        size_t _next = 0;
    };

    ListenerId AddErased(const Detail::ErasedCallback& callback);
    void RemoveErased(const Detail::ErasedCallback& method);
    bool IsEmpty() const { return _listeners.empty(); }

private:
    void MarkRemoved(Listener& listener);
    void Sweep();

    std::vector<Listener> _listeners;
    Raising* _raising = nullptr;
    uint64_t _clock = 0; ///< Ticks at every addition, removal and raise.
    bool _needsSweep = false;
};

/// Tells its listeners, at once and in the order they were added. A raise calls those who listened when it began,
/// except any that are destroyed by their turn. Listeners need not unsubscribe before they are destroyed.
template <class... Args>
class Event : public EventBase {
public:
    /// `Add(this, &Lighthouse::HandleDeath)` or `Add(this, [this] { ... })`; see Callback.
    template <class Owner, class Function>
    ListenerId Add(const Owner& owner, Function function) {
        return Add(Callback<Args...>(owner, std::move(function)));
    }

    ListenerId Add(const Callback<Args...>& callback) { return AddErased(callback._erased); }

    using EventBase::Remove;

    /// Drops the latest such subscription, if there is one.
    template <class Owner, class Class, class Method>
    void Remove(const Owner& owner, Method Class::*method) {
        RemoveErased(Callback<Args...>(owner, method)._erased);
    }

    void Raise(Args... args) {
        if (IsEmpty()) {
            return;
        }
        Raising raising(*this);
        while (const Detail::ErasedCallback* callback = raising.Next()) {
            Callback<Args...>::Call(*callback, args...);
        }
    }

    /// As Raise, but a listener that throws keeps none of the others from hearing: its fault goes to `onFault`.
    template <class OnFault>
    void RaiseToEach(const OnFault& onFault, Args... args) {
        if (IsEmpty()) {
            return;
        }
        Raising raising(*this);
        while (const Detail::ErasedCallback* callback = raising.Next()) {
            try {
                Callback<Args...>::Call(*callback, args...);
            } catch (const std::exception& fault) {
                onFault(fault);
            }
        }
    }
};

} // namespace Engine
