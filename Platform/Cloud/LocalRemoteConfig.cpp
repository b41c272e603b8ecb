/*
 * Holds two tables of text, fetched values and defaults, and looks in the fetched one first. Both
 * are turned into text as they arrive, so GetValue only has to tell where a value came from.
 */
#include "Platform/Cloud/LocalRemoteConfig.h"

#include "Engine/Scene/Time.h"
#include "Platform/Cloud/CloudLink.h"

namespace Platform {

using namespace Engine;

namespace {

double ToSeconds(int64_t milliseconds) {
    return static_cast<double>(milliseconds) / 1000.0;
}

} // namespace

Task<> LocalRemoteConfig::SetSettingsAsync(RemoteConfigSettings settings) {
    _settings = settings;
    co_return;
}

Task<> LocalRemoteConfig::SetDefaultsAsync(Defaults defaults) {
    _defaults.clear();
    for (const auto& [key, value] : defaults) {
        // Whatever its type, a default becomes text here: true is kept as "true" and 5 as "5".
        _defaults[key] = std::visit([](const auto& typed) { return fmt::format("{}", typed); }, value);
    }
    co_return;
}

Task<bool> LocalRemoteConfig::FetchAndActivateAsync() {
    // Counted from the last fetch that succeeded, so a failed one may be retried at once. With an
    // interval of 60000, a call 10 seconds after a fetch answers false, since 10 < 60.
    if (_lastFetchTime && Time::RealTime() - *_lastFetchTime < ToSeconds(_settings.minimumFetchIntervalMilliseconds)) {
        co_return false;
    }
    const double timeout = _settings.fetchTimeoutMilliseconds > 0 ? ToSeconds(_settings.fetchTimeoutMilliseconds)
                                                                  : DefaultFetchTimeoutSeconds;
    const Json::Members values = co_await _link->SendAsync([](CloudStore& store) { return store.ReadRemoteConfig(); },
                                                           Service::RemoteConfig, timeout);

    // Cleared only after the answer is in, since a fault above must leave the old values. Keys no
    // longer in the file fall back to their defaults.
    _fetched.clear();
    for (const auto& [key, value] : values) {
        // A null counts as no value, so the default shows through.
        if (!value.IsNull()) {
            const auto* text = value.TryGet<std::string>();
            // Strings are kept without their JSON quotes, and other values as JSON text.
            _fetched[key] = text != nullptr ? *text : value.ToText();
        }
    }
    _lastFetchTime = Time::RealTime();
    co_return true;
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    TextByKey all = _fetched;
    // insert skips keys that are already there, so a key in both tables is listed once.
    all.insert(_defaults.begin(), _defaults.end());
    std::vector<std::string> keys;
    for (const auto& [key, text] : all) {
        keys.push_back(key);
    }
    return keys;
}

ConfigValue LocalRemoteConfig::GetValue(std::string_view key) const {
    if (const auto fetched = _fetched.find(key); fetched != _fetched.end()) {
        return {ConfigSource::Remote, fetched->second};
    }
    if (const auto fallback = _defaults.find(key); fallback != _defaults.end()) {
        return {ConfigSource::Default, fallback->second};
    }
    return {};
}

} // namespace Platform
