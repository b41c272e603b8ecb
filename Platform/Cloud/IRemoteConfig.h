#pragma once

#include "Engine/Scene/Task.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

enum class ConfigSource {
    Static, ///< Nobody gave the key a value.
    Remote,
    Default,
};

struct ConfigValue {
    ConfigSource source = ConfigSource::Static;
    std::string text;
};

struct RemoteConfigSettings {
    int64_t fetchTimeoutMilliseconds = 0; ///< 0 leaves it to the platform.
    int64_t minimumFetchIntervalMilliseconds = 0;
};

/// Values that the game's makers can change without a new build.
class IRemoteConfig {
public:
    using DefaultValue = std::variant<bool, float, int, std::string>;
    using Defaults = std::vector<std::pair<std::string, DefaultValue>>;

    virtual ~IRemoteConfig() = default;

    virtual Engine::Task<> SetSettingsAsync(RemoteConfigSettings settings) = 0;
    virtual Engine::Task<> SetDefaultsAsync(Defaults defaults) = 0;

    /// Answers whether new values were fetched. A failed fetch faults, and leaves the values as they were.
    virtual Engine::Task<bool> FetchAndActivateAsync() = 0;

    virtual std::vector<std::string> Keys() const = 0;
    virtual ConfigValue GetValue(std::string_view key) const = 0;
};

} // namespace Platform
