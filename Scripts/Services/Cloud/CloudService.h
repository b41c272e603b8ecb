#pragma once

#include "Engine/Scene/Task.h"

namespace Platform {
class IAuthentication;
class ICloudPlatform;
class IDocumentDatabase;
class IProductAnalytics;
class IRemoteConfig;
} // namespace Platform

namespace Corvane::Services::Cloud {

/// Starts the cloud platform, once, and keeps its handles.
class CloudService final : public Engine::Object {
public:
    /// Every account has one document here, named by its user id.
    static constexpr const char* UsersCollection = "users";

    CloudService(Platform::ICloudPlatform& platform, Platform::IProductAnalytics& analytics)
        : _platform(&platform), _analytics(&analytics) {}

    /// Never faults: what fails is a warning.
    Engine::Task<> InitializeAsync();

    /// Whether the handles are there, which does not say that the network is.
    bool IsInitialized() const { return _isInitialized; }

    /// Null until the platform has started.
    Platform::IAuthentication* Auth() const { return _auth; }
    Platform::IDocumentDatabase* Database() const { return _database; }
    Platform::IRemoteConfig* RemoteConfig() const { return _remoteConfig; }

    /// Empty while nobody is signed in.
    std::string UserId() const;

private:
    Engine::Task<> CheckDependenciesAsync();
    bool TryCreateHandles();
    Engine::Task<> FetchRemoteConfigAsync();
    void EnableAnalytics();
    void Warn(std::string_view message) const;

    Platform::ICloudPlatform* _platform;
    Platform::IProductAnalytics* _analytics;
    Platform::IAuthentication* _auth = nullptr;
    Platform::IDocumentDatabase* _database = nullptr;
    Platform::IRemoteConfig* _remoteConfig = nullptr;
    bool _isInitialized = false;
};

} // namespace Corvane::Services::Cloud
