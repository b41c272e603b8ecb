#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

namespace Corvane::Game {

/// Runs routines for services that are not components, and routines that must outlive their scene. It remembers a
/// routine until that is stopped or replaced, even after it has finished.
class CoroutineRunner final : public Engine::Component {
public:
    /// A routine with a name replaces the one that had that name.
    Engine::RoutineHandle StartManagedCoroutine(Engine::Routine routine, const std::string& name = {});

    void StopManagedCoroutine(const std::string& name);
    void StopManagedCoroutine(Engine::RoutineHandle handle);
    void StopAllManagedCoroutines();

    bool IsCoroutineRunning(const std::string& name) const { return _namedCoroutines.Contains(name); }
    size_t GetRunningCoroutinesCount() const { return _namedCoroutines.Size() + _anonymousCoroutines.size(); }
    std::vector<std::string> GetRunningCoroutineNames() const;

private:
    void OnDestroy() override { StopAllManagedCoroutines(); }

    Engine::OrderedMap<std::string, Engine::RoutineHandle> _namedCoroutines;
    std::vector<Engine::RoutineHandle> _anonymousCoroutines;
};

} // namespace Corvane::Game
