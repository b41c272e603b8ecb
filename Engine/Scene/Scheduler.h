#pragma once

#include "Engine/Scene/Routine.h"

#include <vector>

namespace Engine {

/// Owns the waiting routines and tasks, and resumes them in the order they were started. Internal to the engine.
class Scheduler {
public:
    RoutineHandle Start(Routine routine, const Component& host);
    void AddTask(Detail::Coroutine& task) { _tasks.emplace_back(task); }

    static void Stop(Detail::Coroutine& coroutine);
    static bool IsStopped(const Detail::Coroutine& coroutine) { return coroutine._isStopped; }
    void StopRoutinesOf(const Component& host);
    void StopEverything();

    void Resume(WaitPhase phase);
    void ResumeTasks(WaitPhase phase);

private:
    using Queue = std::vector<Ref<Detail::Coroutine>>;

    /// Answers whether any of them went on.
    static bool ResumeReady(Queue& queue, WaitPhase phase);
    static bool ResumeIfReady(Detail::Coroutine& coroutine, WaitPhase phase);
    static void RunToNextWait(Detail::Coroutine& coroutine);
    static void Finish(Detail::Coroutine& coroutine);

    Queue _routines;
    Queue _tasks;
};

} // namespace Engine
