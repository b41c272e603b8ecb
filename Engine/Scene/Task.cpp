/*
 * Records how a task ends, once only, and surfaces the outcome: thrown at whoever asks for the
 * result, or logged when the state dies with its fault unseen.
 */
#include "Engine/Scene/Task.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Scheduler.h"

namespace Engine::Detail {

TaskState::~TaskState() {
    if (fault && !isFaultSeen) {
        Log::Exception(owner.empty() ? "a task" : "a task of " + owner, fault);
    }
}

void TaskState::End(TaskStatus ending, std::exception_ptr exception) {
    // The promise's destructor ends every task as Cancelled, so an earlier result or fault must
    // stand.
    if (status == TaskStatus::Running) {
        status = ending;
        fault = std::move(exception);
    }
}

void TaskState::ThrowUnlessSucceeded() {
    switch (status) {
    case TaskStatus::Running:
        throw std::logic_error("The task has not ended yet");
    case TaskStatus::Faulted:
        isFaultSeen = true;
        std::rethrow_exception(fault);
    case TaskStatus::Cancelled:
        throw TaskCancelled();
    case TaskStatus::Succeeded:
        break;
    }
}

void ScheduleTask(Coroutine& task) {
    PerRun<Scheduler>().AddTask(task);
}

} // namespace Engine::Detail
