#pragma once

#include "Engine/Scene/Coroutine.h"

#include <cstdint>
#include <utility>

namespace Engine {

/// A sequence of steps spread over frames. Nothing runs until it is given to Component::StartRoutine or awaited by
/// another routine; then it runs to its first wait at once. It ends silently when its host component is destroyed or
/// deactivated, or when the object whose method it is has gone.
class [[nodiscard]] Routine {
public:
    struct Promise : Detail::Coroutine {
        using Coroutine::Coroutine;

        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> frame) noexcept {
                return frame.promise().ReturnToCaller();
            }
        };

        Routine get_return_object() {
            const auto frame = std::coroutine_handle<Promise>::from_promise(*this);
            _frame = frame;
            return Routine(frame);
        }

        std::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Fail(std::current_exception()); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}

    ~Routine() {
        if (_frame) {
            _frame.destroy();
        }
    }

    bool await_ready() const { return !_frame || _frame.done(); }

    template <class CallerPromise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<CallerPromise> caller) {
        return _frame.promise().EnterFrom(caller.promise());
    }

    void await_resume() const {
        if (_frame && _frame.promise().Fault()) {
            std::rethrow_exception(_frame.promise().Fault());
        }
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<Promise> frame) : _frame(frame) {}

    std::coroutine_handle<Promise> _frame;
};

/// Waits until the condition holds; not at all if it already does.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition condition) : _condition(std::move(condition)) {}
    bool IsOver() const override { return static_cast<bool>(_condition()); }

private:
    Condition _condition;
};

/// A started routine. It can be awaited, and is safe to keep and to stop after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;

    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    /// Whether this was ever given a routine, running or not.
    bool IsSet() const { return _routine.Identity().IsSet(); }
    bool operator==(const RoutineHandle&) const = default;

    auto operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    friend class Scheduler;

    Ref<Detail::Coroutine> _routine;
};

class NextFrame : public Wait {
public:
    NextFrame();
    bool IsOver() const override;

private:
    int64_t _startFrame;
};

/// Waits in scaled time, and at least until the next frame.
class Seconds final : public NextFrame {
public:
    explicit Seconds(double seconds);
    bool IsOver() const override;

private:
    double _end;
};

/// Waits in real time, which goes on while the game is paused, and at least until the next frame.
class RealSeconds final : public NextFrame {
public:
    explicit RealSeconds(double seconds);
    bool IsOver() const override;

private:
    double _end;
};

template <WaitPhase AwaitedPhase>
class PhaseWait final : public Wait {
public:
    PhaseWait() : Wait(AwaitedPhase) {}
    bool IsOver() const override { return true; }
    bool await_ready() const { return false; }
};

/// Resumes after the next simulation step and its contacts.
using NextPhysicsStep = PhaseWait<WaitPhase::AfterPhysicsStep>;

/// Resumes after this frame has been drawn.
using EndOfFrame = PhaseWait<WaitPhase::EndOfFrame>;

} // namespace Engine

template <class... Parameters>
struct std::coroutine_traits<Engine::Routine, Parameters...>
    : Engine::Detail::CheckedCoroutineTraits<Engine::Routine::Promise, Parameters...> {};
