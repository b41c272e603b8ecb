#pragma once

#include "Engine/Scene/Task.h"

namespace Platform {

class IAuthentication;
class IDocumentDatabase;
class IRemoteConfig;

enum class DependencyStatus { Available = 0, UnavailableOther = 7 };

/// The online back end. Its tasks end on the main thread. One that could not reach the network faults with a message
/// that contains "UNAVAILABLE" or "DEADLINE_EXCEEDED".
class ICloudPlatform {
public:
    virtual ~ICloudPlatform() = default;

    virtual Engine::Task<DependencyStatus> CheckDependenciesAsync() = 0;

    /// These throw when the platform cannot start. They need no network.
    virtual IAuthentication& Authentication() = 0;
    virtual IDocumentDatabase& Database() = 0;
    virtual IRemoteConfig& RemoteConfig() = 0;
};

} // namespace Platform
