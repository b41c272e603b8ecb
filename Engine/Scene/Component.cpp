/*
 * Keeps a component's hooks in step with its own enabled flag and its object's activity. CatchUp
 * compares the state they call for with the one recorded, so a call that finds no change runs no
 * hook. Destruction takes the same path, with a flag that makes the component count as inactive.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Hierarchy.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Scheduler.h"

#include <fmt/format.h>

namespace Engine {

void Component::SetEnabled(bool isEnabled) {
    // Before it wakes only the flag is stored; CatchUp reads it at the first activation.
    if (std::exchange(_isEnabled, isEnabled) != isEnabled && _stage != Stage::Asleep) {
        CatchUp();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInHierarchy() || _isEnding) {
        Log::Warning(fmt::format("A routine was not started, because {} is inactive", Describe()));
        return {};
    }
    _hasHostedRoutines = true;
    return PerRun<Scheduler>().Start(std::move(routine), *this);
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasHostedRoutines, false)) {
        PerRun<Scheduler>().StopRoutinesOf(*this);
    }
}

void Component::DestroyComponent() {
    if (this == &_object->ComponentAt(0)) {
        throw std::logic_error("A transform ends only with its object");
    }
    PerRun<Hierarchy>().DestroyLater(*this);
}

std::string Component::Describe() const {
    return fmt::format("{} on '{}'", _class->type->ShortName(), _object->Path());
}

void Component::LogEscapedException() const {
    Log::Exception(Describe());
}

void Component::InjectFrom(Container& container) {
    if (_class->inject != nullptr) {
        Guard([&] { _class->inject(*this, container); });
    }
}

void Component::CatchUp() {
    const auto isActive = [this] { return _object->IsActiveInHierarchy() && !_isEnding; };
    if (!isActive()) {
        StopAllRoutines();
    } else if (_stage == Stage::Asleep) {
        // Set before the hook, so that a CatchUp nested inside Awake neither wakes it again nor
        // enables it, since being live needs Stage::Awake.
        _stage = Stage::Waking;
        Guard([this] { Awake(); });
        _stage = Stage::Awake;
    }

    // Activity is asked a second time because Awake may have switched the object off.
    const bool shouldBeLive = isActive() && _isEnabled && _stage == Stage::Awake;
    if (std::exchange(_isLive, shouldBeLive) == shouldBeLive) {
        return;
    }
    if (shouldBeLive) {
        PerRun<Hierarchy>().AddToQueues(*this);
        Guard([this] { OnEnable(); });
    } else {
        PerRun<Hierarchy>().RemoveFromQueues(*this);
        Guard([this] { OnDisable(); });
    }
}

void Component::RunDestroyHook() {
    _isEnding = true;
    CatchUp();
    // One that never woke goes from Asleep straight to Destroyed, without OnDestroy.
    if (std::exchange(_stage, Stage::Destroyed) == Stage::Awake) {
        Guard([this] { OnDestroy(); });
    }
}

} // namespace Engine
