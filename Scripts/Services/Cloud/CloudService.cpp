/*
 * Brings the cloud platform up step by step and goes on as far as it can when a step fails. The
 * dependency check only warns, and creating the handles is the one step that can stop the start.
 * Remote config and analytics come after it, and their failures leave the service usable. Each
 * step catches its own exceptions, so InitializeAsync needs no handler.
 */
#include "Scripts/Services/Cloud/CloudService.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Log.h"
#include "Platform/Analytics/IProductAnalytics.h"
#include "Platform/Cloud/IAuthentication.h"
#include "Platform/Cloud/ICloudPlatform.h"
#include "Platform/Cloud/IRemoteConfig.h"
#include "Scripts/Extensions/LoggerExtensions.h"

namespace Corvane::Services::Cloud {

using namespace Engine;
using Platform::DependencyStatus;

namespace {

// The interval is 3,600,000 milliseconds, which is one hour.
constexpr Platform::RemoteConfigSettings FetchSettings{.fetchTimeoutMilliseconds = 0,
                                                       .minimumFetchIntervalMilliseconds = 3'600'000};

} // namespace

Task<> CloudService::InitializeAsync() {
    co_await CheckDependenciesAsync();
    // Without all three handles the service stays uninitialized, and the config fetch would have a
    // null pointer to work with.
    if (!TryCreateHandles()) {
        co_return;
    }
    co_await FetchRemoteConfigAsync();
    EnableAnalytics();
    // Set last, so during the config fetch the handles are already there while IsInitialized still
    // answers false.
    _isInitialized = true;
    Log::Info(LoggerExtensions::LogFormat("Initialized (possibly offline/degraded)", *this, Color::Green));
}

std::string CloudService::UserId() const {
    const auto user = _auth != nullptr ? _auth->CurrentUser() : std::nullopt;
    return user ? user->id : std::string();
}

Task<> CloudService::CheckDependenciesAsync() {
    // Starts as unavailable so that a check that throws also reaches the warning below, and the
    // start goes on offline.
    DependencyStatus status = DependencyStatus::UnavailableOther;
    try {
        status = co_await _platform->CheckDependenciesAsync();
    } catch (const std::exception& error) {
        Warn(fmt::format("The dependency check threw: {}", error.what()));
    }
    if (status != DependencyStatus::Available) {
        Warn(fmt::format("Could not resolve dependencies: {}, trying offline init anyway", status));
    }
}

bool CloudService::TryCreateHandles() {
    try {
        // Assigned one by one: if the database throws, _auth is already set while the other two
        // stay null. A single non-null handle is therefore no proof of a complete start.
        _auth = &_platform->Authentication();
        _database = &_platform->Database();
        _remoteConfig = &_platform->RemoteConfig();
        return true;
    } catch (const std::exception& error) {
        Warn(fmt::format("Creating the platform handles failed: {}", error.what()));
        return false;
    }
}

Task<> CloudService::FetchRemoteConfigAsync() {
    try {
        co_await _remoteConfig->SetSettingsAsync(FetchSettings);
        // A failed fetch is not passed on, so a start without a network still gets to the end.
        co_await _remoteConfig->FetchAndActivateAsync();
    } catch (const std::exception& error) {
        Warn(fmt::format("Fetch and activate failed, using cached or static values: {}", error.what()));
    }
}

void CloudService::EnableAnalytics() {
    try {
        _analytics->SetCollectionEnabled(true);
    } catch (const std::exception& error) {
        Warn(fmt::format("Analytics enable failed: {}", error.what()));
    }
}

void CloudService::Warn(std::string_view message) const {
    Log::Warning(LoggerExtensions::LogFormat(message, *this, Color::Yellow));
}

} // namespace Corvane::Services::Cloud
