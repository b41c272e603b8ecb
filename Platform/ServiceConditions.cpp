/*
 * Simulates how long a service takes to answer and whether it can be used. Waiting calls look the
 * condition up again in each frame, so a change made meanwhile takes effect.
 */
#include "Platform/ServiceConditions.h"

#include "Engine/Scene/Time.h"

namespace Platform {

using namespace Engine;

Condition ServiceConditions::Of(Service service) const {
    const Condition own = _conditions.at(static_cast<size_t>(service));
    // With RemoteConfig Normal and Cloud Offline the answer is Offline; with RemoteConfig Slow it
    // is Slow, whatever the cloud does.
    return service == Service::RemoteConfig && own == Condition::Normal ? Of(Service::Cloud) : own;
}

Task<> ServiceConditions::ReachAsync(Service service, double deadlineSeconds) const {
    const double start = Time::RealTime();
    co_await NextFrame();
    while (Of(service) == Condition::Stalled ||
           (Of(service) == Condition::Slow && Time::RealTime() < start + SlowSeconds)) {
        // The deadline also cuts a slow answer short: with a deadline of 2 seconds, a Slow service
        // throws before its 3 are over.
        if (Time::RealTime() >= start + deadlineSeconds) {
            throw std::runtime_error(fmt::format("DEADLINE_EXCEEDED: {} did not answer in time", service));
        }
        co_await NextFrame();
    }
    if (Of(service) == Condition::Offline) {
        throw std::runtime_error(fmt::format("UNAVAILABLE: {} is offline", service));
    }
    if (Of(service) == Condition::Failing) {
        throw std::runtime_error(fmt::format("INTERNAL: {} is failing", service));
    }
}

Task<bool> ServiceConditions::TryReachAsync(Service service) const {
    try {
        co_await ReachAsync(service);
        co_return true;
    } catch (const std::runtime_error&) {
        co_return false;
    }
}

} // namespace Platform
