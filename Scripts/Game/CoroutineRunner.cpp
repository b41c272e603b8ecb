/*
 * Files the handle of each routine it starts under a name, or in a list when the name is empty, so
 * that it can be stopped later by name, by handle or with all the others.
 */
#include "Scripts/Game/CoroutineRunner.h"

namespace Corvane::Game {

using namespace Engine;

RoutineHandle CoroutineRunner::StartManagedCoroutine(Routine routine, const std::string& name) {
    const RoutineHandle handle = StartRoutine(std::move(routine));
    if (name.empty()) {
        _anonymousCoroutines.push_back(handle);
    } else {
        // The new routine has already been started when the one it replaces is stopped.
        std::exchange(_namedCoroutines[name], handle).Stop();
    }
    return handle;
}

void CoroutineRunner::StopManagedCoroutine(const std::string& name) {
    if (IsActiveAndEnabled()) {
        _namedCoroutines.GetOr(name).Stop();
    }
    _namedCoroutines.Remove(name);
}

void CoroutineRunner::StopManagedCoroutine(RoutineHandle handle) {
    if (!handle.IsSet() || !IsActiveAndEnabled()) {
        return;
    }
    handle.Stop();
    for (const auto& [name, named] : _namedCoroutines) {
        if (named == handle) {
            // The search ends here, because the map it walks has just changed.
            _namedCoroutines.Remove(name);
            return;
        }
    }
    std::erase(_anonymousCoroutines, handle);
}

void CoroutineRunner::StopAllManagedCoroutines() {
    // Both collections are emptied before their handles are stopped, so each loop walks a
    // container that nothing else can reach.
    for (const auto& [name, handle] : std::exchange(_namedCoroutines, {})) {
        handle.Stop();
    }
    for (const RoutineHandle& handle : std::exchange(_anonymousCoroutines, {})) {
        handle.Stop();
    }
}

std::vector<std::string> CoroutineRunner::GetRunningCoroutineNames() const {
    std::vector<std::string> names;
    for (const auto& [name, handle] : _namedCoroutines) {
        names.push_back(name);
    }
    return names;
}

} // namespace Corvane::Game
