#pragma once

#include "Platform/Cloud/IRemoteConfig.h"

namespace Corvane::Services::Cloud {

/// Keys, each with a bool, a float, an int or a text.
using RemoteConfigDefaults = std::vector<std::pair<std::string_view, Platform::IRemoteConfig::DefaultValue>>;

/// Whatever is bound as this in the project says what its keys are worth when the remote configuration does not.
class IRemoteConfigDefaultsProvider {
public:
    virtual ~IRemoteConfigDefaultsProvider() = default;

    virtual RemoteConfigDefaults GetRemoteConfigDefaults() const = 0;
};

} // namespace Corvane::Services::Cloud
