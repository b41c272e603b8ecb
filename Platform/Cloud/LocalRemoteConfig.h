#pragma once

#include "Platform/Cloud/IRemoteConfig.h"

#include <map>
#include <optional>

namespace Platform {

class CloudLink;

/// Remote configuration from remote_config.json in the cloud folder: one JSON object of keys and values. Nothing is
/// cached from one launch to the next, so an edit takes effect at the next start.
class LocalRemoteConfig final : public Engine::Object, public IRemoteConfig {
public:
    static constexpr double DefaultFetchTimeoutSeconds = 5.0;

    explicit LocalRemoteConfig(CloudLink& link) : _link(&link) {}

    Engine::Task<> SetSettingsAsync(RemoteConfigSettings settings) override;
    Engine::Task<> SetDefaultsAsync(Defaults defaults) override;
    Engine::Task<bool> FetchAndActivateAsync() override;
    std::vector<std::string> Keys() const override;
    ConfigValue GetValue(std::string_view key) const override;

private:
    using TextByKey = std::map<std::string, std::string, std::less<>>;

    CloudLink* _link;
    RemoteConfigSettings _settings;
    TextByKey _defaults;
    TextByKey _fetched;
    std::optional<double> _lastFetchTime;
};

} // namespace Platform
