/*
 * Wires the link, the sign-in and the options together, and answers the start-up check from the
 * condition set for Service::CloudStart.
 */
#include "Platform/Cloud/LocalCloudPlatform.h"

#include "Platform/LocalServices.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr double DependencyCheckSeconds = 5.0;

} // namespace

LocalCloudPlatform::LocalCloudPlatform(const LocalOptions& options, const ServiceConditions& conditions,
                                       LocalGamesService& games)
    : _conditions(&conditions),
      _link(options.cloudFolder, conditions),
      _authentication(options.dataFolder, _link, games) {}

Task<DependencyStatus> LocalCloudPlatform::CheckDependenciesAsync() {
    // Offline is answered at once, as a status. Any other condition goes through ReachAsync, and
    // if that throws, the task faults and gives no status.
    if (_conditions->Of(Service::CloudStart) == Condition::Offline) {
        co_return DependencyStatus::UnavailableOther;
    }
    co_await _conditions->ReachAsync(Service::CloudStart, DependencyCheckSeconds);
    co_return DependencyStatus::Available;
}

} // namespace Platform
