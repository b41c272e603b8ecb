/*
 * Compares the running app's version with the minimum from the remote configuration, and keeps the
 * answer for IsUpdateRequired. Until a configuration with a readable minimum is applied, no update
 * is required.
 */
#include "Scripts/Services/VersionGateService.h"

#include "Engine/Core/Strings.h"
#include "Platform/Device/IDeviceInfo.h"
#include "Scripts/Services/Cloud/RemoteConfigKeys.h"
#include "Scripts/Services/Cloud/RemoteConfigService.h"

namespace Corvane::Services {

using namespace Engine;

namespace {

/// Two to four numbers. They compare as lists do, so 1.2 comes before 1.2.0.
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Strings::Split(text, '.')) {
        const std::optional<int> number = Strings::ParseInt(piece);
        // One bad piece rejects the whole text, so 1.x.3 gives no version rather than 1.3.
        if (!number || *number < 0) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers.size() >= 2 && numbers.size() <= 4 ? std::optional(numbers) : std::nullopt;
}

} // namespace

void VersionGateService::ApplyRemoteConfig(const Cloud::RemoteConfigService& service) {
    const auto minimum = ParseVersion(service.TryGetString(Cloud::RemoteConfigKeys::MinVersion).value_or(""));
    const auto running = ParseVersion(_device->AppVersion());
    if (minimum && running) {
        // Pieces compare as numbers, so 1.9 is older than 1.10. If either version cannot be read,
        // the earlier answer stands.
        _isUpdateRequired = *running < *minimum;
    }
}

} // namespace Corvane::Services
