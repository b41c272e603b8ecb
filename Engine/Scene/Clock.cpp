/*
 * Elapsed time is the steady clock's reading less the one taken at construction, so changes to the
 * system date, which only UtcNow reads, leave it alone.
 */
#include "Engine/Scene/Clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Engine {
namespace {

using FractionalSeconds = std::chrono::duration<double>;

double SteadySeconds() {
    return FractionalSeconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

RealClock::RealClock() : _origin(SteadySeconds()) {}

double RealClock::Elapsed() const {
    return SteadySeconds() - _origin;
}

DateTime RealClock::UtcNow() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, DateTime::TicksPerSecond>>;
    return {DateTime::UnixEpochTicks +
            std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count()};
}

void RealClock::WaitUntil(double elapsed) {
    // For a moment already past the duration is negative, and sleep_for returns without sleeping.
    std::this_thread::sleep_for(FractionalSeconds(elapsed - Elapsed()));
}

void VirtualClock::WaitUntil(double elapsed) {
    // Time never runs back: at 5.0, waiting for 3.0 leaves 5.0.
    _elapsed = std::max(_elapsed, elapsed);
}

} // namespace Engine
