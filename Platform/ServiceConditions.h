#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Task.h"

#include <array>

namespace Platform {

/// The local services that can be put into a bad way.
enum class Service {
    Store,        ///< Failing refuses writes, as a full disk does; Offline refuses reads too. It is never slow.
    CloudStart,   ///< The cloud platform's own start: Offline lacks a dependency, Failing gives out no handles.
    Cloud,        ///< Accounts and documents.
    RemoteConfig, ///< While Normal, it fares as the cloud does.
    Games,
    Ads,       ///< Offline loads nothing; Failing also cannot display what it had loaded.
    Analytics, ///< Failing throws; Offline drops the events.
    Review,
};

enum class Condition {
    Normal,  ///< Answers in the next frame.
    Slow,    ///< Answers after ServiceConditions::SlowSeconds.
    Stalled, ///< Does not answer until the condition changes, or the call runs out of time.
    Offline,
    Failing,
};

/// How well each local service is doing. It may be changed at any time, also under a call that is waiting.
class ServiceConditions : public Engine::Object {
public:
    static constexpr double SlowSeconds = 3.0;
    static constexpr double DefaultDeadlineSeconds = 60.0;

    Condition Of(Service service) const;
    void Set(Service service, Condition condition) { _conditions.at(static_cast<size_t>(service)) = condition; }

    /// Takes as long as reaching the service does, and faults unless it can then be used. The fault's message starts
    /// with "UNAVAILABLE", "DEADLINE_EXCEEDED" or "INTERNAL".
    Engine::Task<> ReachAsync(Service service, double deadlineSeconds = DefaultDeadlineSeconds) const;

    /// The same, answering whether it can be used.
    Engine::Task<bool> TryReachAsync(Service service) const;

private:
    std::array<Condition, Engine::EnumCount<Service>> _conditions{};
};

} // namespace Platform
