#pragma once

#include "Scripts/Services/Cloud/IRemoteConfigReceiver.h"

namespace Platform {
class IDeviceInfo;
}

namespace Corvane::Services {

/// Tells whether this build is older than the remote configuration allows.
class VersionGateService final : public Cloud::IRemoteConfigReceiver {
public:
    explicit VersionGateService(const Platform::IDeviceInfo& device) : _device(&device) {}

    void ApplyRemoteConfig(const Cloud::RemoteConfigService& service) override;
    bool IsUpdateRequired() const { return _isUpdateRequired; }

private:
    const Platform::IDeviceInfo* _device;
    bool _isUpdateRequired = false;
};

} // namespace Corvane::Services
