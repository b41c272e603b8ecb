#pragma once

namespace Corvane::Services::Cloud {

class RemoteConfigService;

/// Whatever is bound as this in the project is handed the remote configuration, once, at start-up.
class IRemoteConfigReceiver {
public:
    virtual ~IRemoteConfigReceiver() = default;

    virtual void ApplyRemoteConfig(const RemoteConfigService& service) = 0;
};

} // namespace Corvane::Services::Cloud
