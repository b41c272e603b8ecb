#pragma once

#include "Engine/Scene/Routine.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

namespace Engine {

enum class TaskStatus { Running, Succeeded, Faulted, Cancelled };

/// Thrown at whoever asks for the result of a task that was cancelled.
class TaskCancelled : public std::runtime_error {
public:
    TaskCancelled() : std::runtime_error("The task was cancelled") {}
};

namespace Detail {

struct TaskState {
    TaskStatus status = TaskStatus::Running;
    std::exception_ptr fault;
    std::string owner;
    bool isFaultSeen = false;

    /// Logs a fault that nobody looked at.
    ~TaskState();

    /// Only the first ending counts.
    void End(TaskStatus ending, std::exception_ptr exception = nullptr);
    void ThrowUnlessSucceeded();
};

template <class T>
struct TaskStateOf : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> result;

    template <class... Value>
    void Succeed(Value&&... value) {
        if (status == TaskStatus::Running) {
            result.emplace(std::forward<Value>(value)...);
            End(TaskStatus::Succeeded);
        }
    }
};

void ScheduleTask(Coroutine& task);

template <class T>
struct TaskPromiseBase;

} // namespace Detail

/// A task, whatever its result.
class AnyTask {
public:
    TaskStatus Status() const { return _state->status; }

    /// Whether it has ended, in whichever way.
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }

    /// The exception of a faulted task. A fault that nobody asks for or awaits is logged as an error.
    std::exception_ptr Fault() const {
        _state->isFaultSeen |= IsFaulted();
        return _state->fault;
    }

protected:
    explicit AnyTask(std::shared_ptr<Detail::TaskState> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::TaskState> _state;
};

/// Work that ends later, on the main thread, with a result or a fault. It starts inside its call and goes on whether
/// or not the Task is kept. A task that is a method is cancelled when its object has gone.
template <class T = void>
class Task : public AnyTask {
public:
    /// Throws the task's fault, or TaskCancelled.
    T Result() const {
        _state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            return *static_cast<const Detail::TaskStateOf<T>&>(*_state).result;
        }
    }

    auto operator co_await() const {
        struct Completion final : Wait {
            explicit Completion(Task awaited) : task(std::move(awaited)) {}
            bool IsOver() const override { return task.IsCompleted(); }
            T await_resume() const { return task.Result(); }

            Task task;
        };
        return Completion(*this);
    }

private:
    friend struct Detail::TaskPromiseBase<T>;

    template <class>
    friend class TaskSource;

    using AnyTask::AnyTask;
};

/// Ends a task by hand, for work that reports through a callback. Only the first ending counts.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        _state->Succeed(std::forward<Value>(value)...);
    }

    void SetFault(std::exception_ptr fault) const { _state->End(TaskStatus::Faulted, std::move(fault)); }
    void Cancel() const { _state->End(TaskStatus::Cancelled); }

private:
    std::shared_ptr<Detail::TaskStateOf<T>> _state = std::make_shared<Detail::TaskStateOf<T>>();
};

/// `co_await EndsWithin(task, 15)` races a task against real time, and answers whether the task ended first. It
/// neither cancels the task nor throws its fault.
class EndsWithin final : public Wait {
public:
    EndsWithin(AnyTask task, double seconds) : _task(std::move(task)), _timeOut(seconds) {}

    bool IsOver() const override { return _task.IsCompleted() || _timeOut.IsOver(); }
    bool await_resume() const { return _task.IsCompleted(); }

private:
    AnyTask _task;
    RealSeconds _timeOut;
};

namespace Detail {

template <class T>
struct TaskPromiseBase : Coroutine {
    using Coroutine::Coroutine;

    ~TaskPromiseBase() override { state->End(TaskStatus::Cancelled); }

    Task<T> Begin(std::coroutine_handle<> frame) {
        _frame = frame;
        ScheduleTask(*this);
        return Task<T>(state);
    }

    void Fail(std::exception_ptr fault) override {
        state->owner = DescribeOwner();
        state->End(TaskStatus::Faulted, std::move(fault));
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { Fail(std::current_exception()); }

    std::shared_ptr<TaskStateOf<T>> state = std::make_shared<TaskStateOf<T>>();
};

template <class T>
struct TaskPromise final : TaskPromiseBase<T> {
    using TaskPromiseBase<T>::TaskPromiseBase;

    Task<T> get_return_object() { return this->Begin(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    void return_value(T value) { this->state->Succeed(std::move(value)); }
};

template <>
struct TaskPromise<void> final : TaskPromiseBase<void> {
    using TaskPromiseBase::TaskPromiseBase;

    Task<> get_return_object() { return Begin(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    void return_void() { state->Succeed(); }
};

} // namespace Detail
} // namespace Engine

template <class T, class... Parameters>
struct std::coroutine_traits<Engine::Task<T>, Parameters...>
    : Engine::Detail::CheckedCoroutineTraits<Engine::Detail::TaskPromise<T>, Parameters...> {};
