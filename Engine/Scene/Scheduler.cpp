/*
 * Runs coroutines from one wait to the next. A null _wait marks one that is running or being
 * destroyed; otherwise it is suspended and polled in the phase that its wait names. The queues
 * hold Refs that become null when a frame is destroyed, and Resume sweeps those out after its
 * passes. Every end goes through Finish, which logs a fault and frees the frame.
 */
#include "Engine/Scene/Scheduler.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"

namespace Engine {

using Detail::Coroutine;

RoutineHandle Scheduler::Start(Routine routine, const Component& host) {
    // Takes the frame out of the routine, whose destructor would otherwise free it on return.
    Coroutine& coroutine = std::exchange(routine._frame, nullptr).promise();
    coroutine._host = host;
    _routines.emplace_back(coroutine);

    RoutineHandle handle;
    handle._routine = coroutine;
    // The host may already be unfit to run it. The caller still gets a handle that is set, but not
    // running.
    if (coroutine.IsOrphaned()) {
        Finish(coroutine);
    } else {
        RunToNextWait(coroutine);
    }
    return handle;
}

void Scheduler::Stop(Coroutine& coroutine) {
    coroutine._isStopped = true;
    // A running coroutine must not have its frame freed beneath it: it is only marked, and
    // RunToNextWait finishes it once control returns.
    if (coroutine._wait != nullptr) {
        Finish(coroutine);
    }
}

void Scheduler::StopRoutinesOf(const Component& host) {
    // By index: what a routine's locals do as they are destroyed may start another.
    for (size_t index = 0, count = _routines.size(); index < count; ++index) {
        if (Coroutine* routine = _routines[index].Get(); routine != nullptr && routine->_host == &host) {
            Stop(*routine);
        }
    }
}

void Scheduler::StopEverything() {
    for (Queue* queue : {&_routines, &_tasks}) {
        // Empties the queue first, so that a coroutine started by a dying local cannot disturb
        // this loop.
        for (const Ref<Coroutine>& coroutine : std::exchange(*queue, {})) {
            if (coroutine) {
                Stop(*coroutine);
            }
        }
    }
}

void Scheduler::Resume(WaitPhase phase) {
    ResumeReady(_routines, phase);
    ResumeTasks(phase);
    for (Queue* queue : {&_routines, &_tasks}) {
        std::erase(*queue, nullptr);
    }
}

// If A awaits B and B awaits C, in that queue order, the first pass ends C, the second B, the
// third A, and a fourth finds nothing. Other phases get a single pass, since a PhaseWait is over
// whenever asked and a task looping on one would never let go.
void Scheduler::ResumeTasks(WaitPhase phase) {
    // A result passes up a whole chain of awaiting tasks within one frame.
    while (ResumeReady(_tasks, phase) && phase == WaitPhase::AfterUpdate) {
    }
}

bool Scheduler::ResumeReady(Queue& queue, WaitPhase phase) {
    bool anyWentOn = false;
    for (size_t index = 0, count = queue.size(); index < count; ++index) {
        // Fetched by index each time, as a resumed coroutine may append to the queue and move its
        // storage.
        if (Coroutine* coroutine = queue[index].Get()) {
            anyWentOn |= ResumeIfReady(*coroutine, phase);
        }
    }
    return anyWentOn;
}

bool Scheduler::ResumeIfReady(Coroutine& coroutine, WaitPhase phase) {
    if (coroutine._wait == nullptr || coroutine._wait->Phase() != phase) {
        return false;
    }

    // A condition is game code, which may throw or stop its own routine: it counts as running meanwhile.
    const Wait* const wait = std::exchange(coroutine._wait, nullptr);
    bool isOver = false;
    try {
        coroutine._isStopped = coroutine.IsOrphaned();
        isOver = !coroutine._isStopped && wait->IsOver();
    } catch (...) {
        coroutine.Fail(std::current_exception());
        coroutine._isStopped = true;
    }

    if (coroutine._isStopped) {
        Finish(coroutine);
    } else if (isOver) {
        RunToNextWait(coroutine);
    } else {
        // Still waiting, so the same wait goes back. Only a coroutine that ran or ended answers
        // true.
        coroutine._wait = wait;
        return false;
    }
    return true;
}

void Scheduler::RunToNextWait(Coroutine& coroutine) {
    const Ref<Coroutine> survivor = coroutine; // A task frees itself when it ends.
    coroutine._innermost->_frame.resume();
    // An awaited routine that ends hands control back to its caller, so only the outermost frame
    // being done ends the whole.
    if (survivor && (coroutine._frame.done() || coroutine._isStopped)) {
        Finish(coroutine);
    }
}

void Scheduler::Finish(Coroutine& coroutine) {
    // Cleared first, so that a Stop from a local's destructor only sets the flag and does not
    // destroy the frame twice.
    coroutine._wait = nullptr;
    if (coroutine.Fault()) {
        Log::Exception("a routine of " + coroutine.DescribeOwner(), coroutine.Fault());
    }
    // The promise lives in the frame, so the reference is dead from here on.
    coroutine._frame.destroy();
}

} // namespace Engine
