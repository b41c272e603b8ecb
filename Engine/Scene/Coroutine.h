#pragma once

#include "Engine/Core/Ref.h"

#include <coroutine>
#include <exception>
#include <string>
#include <string_view>

namespace Engine {

class Component;
class Scheduler;

/// When in a frame a waiting routine or task is looked at.
enum class WaitPhase { AfterUpdate, AfterPhysicsStep, EndOfFrame };

/// Something a routine or task can `co_await`. It is asked once per frame whether it is over.
class Wait {
public:
    explicit Wait(WaitPhase phase = WaitPhase::AfterUpdate) : _phase(phase) {}
    virtual ~Wait() = default;

    virtual bool IsOver() const = 0;
    WaitPhase Phase() const { return _phase; }

    bool await_ready() const { return IsOver(); }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().SuspendOn(*this);
    }

private:
    WaitPhase _phase;
};

namespace Detail {

/// What the promises of routines and tasks share. A chain of nested routines is scheduled through its outermost one.
class Coroutine : public Object {
public:
    Coroutine() = default;

    /// The first argument of a method is its object: the coroutine is never resumed after that has gone.
    template <class First, class... Rest>
    explicit Coroutine(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First*, const Object*>) {
            _self = static_cast<const Object*>(&first);
        }
    }

    /// Frames are recycled, so that starting a routine does not allocate in steady play.
    static void* operator new(size_t size);
    static void operator delete(void* frame, size_t size);

    void SuspendOn(const Wait& wait) { Outermost()._wait = &wait; }

    /// These hand control to a nested routine and back, and answer the frame to run next.
    std::coroutine_handle<> EnterFrom(Coroutine& caller);
    std::coroutine_handle<> ReturnToCaller();

    /// Takes an exception that ends this coroutine.
    virtual void Fail(std::exception_ptr fault) { _fault = std::move(fault); }
    const std::exception_ptr& Fault() const { return _fault; }

    /// Whose routine or task this is, for the log.
    std::string DescribeOwner() const;

protected:
    std::coroutine_handle<> _frame;

private:
    friend class Engine::Scheduler;

    Coroutine& Outermost();
    bool IsOrphaned() const;

    Ref<const Object> _self;
    Coroutine* _caller = nullptr;
    std::exception_ptr _fault;

    // Used on the outermost coroutine only.
    Coroutine* _innermost = this;
    const Wait* _wait = nullptr; ///< Null while it is running.
    Ref<const Component> _host;
    bool _isStopped = false;
};

template <class T>
inline constexpr bool SurvivesWaiting = !std::is_reference_v<T> && !std::is_same_v<T, std::string_view> &&
                                        (!std::is_pointer_v<T> || std::is_const_v<std::remove_pointer_t<T>>);

/// Refuses, at compile time, any coroutine whose parameters could dangle while it waits.
template <class Promise, class First = int, class... Rest>
struct CheckedCoroutineTraits {
    static_assert(SurvivesWaiting<First> || std::is_convertible_v<First, const Object&> ||
                      std::is_empty_v<std::remove_cvref_t<First>>,
                  "A routine or task must be a method of an Engine::Object, or take all it needs by value. A "
                  "capturing lambda cannot be one.");
    static_assert((SurvivesWaiting<Rest> && ...),
                  "Routines and tasks take parameters by value: Ref<T> for objects, std::string for text, const T* "
                  "for data assets.");

    using promise_type = Promise;
};

} // namespace Detail
} // namespace Engine
