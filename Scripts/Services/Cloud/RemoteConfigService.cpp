/*
 * Fetches the remote configuration through the platform and answers typed lookups from it, with a
 * map of overrides in front. A fetch that yields active keys is written to the local save;
 * otherwise the saved entries are loaded into the override map, so fallback values and manual
 * overrides share one store. The typed getters build on TryGetString, which sets the precedence
 * for them all. InitializeAsync has to run before platform values can be read or uploaded.
 */
#include "Scripts/Services/Cloud/RemoteConfigService.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"
#include "Scripts/Services/Cloud/CloudSaveService.h"
#include "Scripts/Services/Cloud/CloudService.h"
#include "Scripts/Services/Cloud/IRemoteConfigDefaultsProvider.h"
#include "Scripts/Services/Cloud/RemoteConfigSave.h"

#include <cxxabi.h>

namespace Corvane::Services::Cloud {

using namespace Engine;
using Platform::ConfigSource;
using Platform::IRemoteConfig;

namespace {

// The type is polymorphic, so typeid names the provider's actual class. The demangled text is
// allocated with malloc, hence the free as deleter; when demangling returns null, the raw name is
// used.
std::string ClassNameOf(const IRemoteConfigDefaultsProvider& provider) {
    const char* const mangled = typeid(provider).name();
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return std::string(TypeDescription{name ? name.get() : mangled}.ShortName());
}

} // namespace

RemoteConfigService::RemoteConfigService(CloudService& cloudService, CloudSaveService& cloudSaveService,
                                         RemoteConfigSave& save, std::vector<IRemoteConfigDefaultsProvider*> providers)
    : _cloudSaveService(&cloudSaveService),
      _cloudService(&cloudService),
      _save(&save),
      _providers(std::move(providers)) {}

Task<> RemoteConfigService::InitializeAsync() {
    _remoteConfig = _cloudService->RemoteConfig();
    if (_remoteConfig == nullptr) {
        Log::Warning("[RemoteConfig] The platform's configuration is unavailable, using local save.");
        LoadSnapshot();
        co_return;
    }
    try {
        // Defaults are set before the fetch, so they are in place even if the fetch throws.
        if (IRemoteConfig::Defaults defaults = GatherDefaults(); !defaults.empty()) {
            co_await _remoteConfig->SetDefaultsAsync(std::move(defaults));
        }
        co_await _remoteConfig->FetchAndActivateAsync();
        // Success leaves here. Both an empty result and an exception lead on to LoadSnapshot
        // below.
        if (!ActiveKeys().empty()) {
            SaveSnapshot();
            co_return;
        }
        Log::Warning("[RemoteConfig] No fetched values available, falling back to local save.");
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("[RemoteConfig] Fetch failed, falling back to local save: {}", error.what()));
    }
    LoadSnapshot();
}

std::optional<std::string> RemoteConfigService::TryGetString(std::string_view key) const {
    if (const auto found = _overrides.find(key); found != _overrides.end()) {
        return found->second;
    }
    if (_remoteConfig != nullptr) {
        if (Platform::ConfigValue value = _remoteConfig->GetValue(key); value.source != ConfigSource::Static) {
            // The explicit move is needed because a member of a local is not moved from implicitly
            // on return.
            return std::move(value.text);
        }
    }
    return std::nullopt;
}

std::optional<float> RemoteConfigService::TryGetFloat(std::string_view key) const {
    return Strings::ParseFloat(TryGetString(key).value_or(""));
}

std::optional<int> RemoteConfigService::TryGetInt(std::string_view key) const {
    const std::string text = TryGetString(key).value_or("");
    // Overrides are parsed as int directly, platform values as 64 bits first. A platform text of
    // 4294967301, which is 2^32 + 5, thus comes out as 5.
    if (_overrides.contains(key)) {
        return Strings::ParseInt(text);
    }
    // The platform's whole numbers have 64 bits, of which the low half is kept.
    const std::optional<int64_t> wide = Strings::ParseInt64(text);
    return wide ? std::optional(static_cast<int>(*wide)) : std::nullopt;
}

std::optional<bool> RemoteConfigService::TryGetBool(std::string_view key) const {
    const std::optional<std::string> text = TryGetString(key);
    // Any text gives an answer: "1" and "TRUE" are true, while "0" or "yes" are false. None is
    // left for a key without a value.
    return text ? std::optional(*text == "1" || Strings::ToLowerAscii(*text) == "true") : std::nullopt;
}

void RemoteConfigService::SetOverride(const std::string& key, std::string value) {
    Log::Info(fmt::format("[RemoteConfig] Override set: {} = {}", key, value));
    _overrides[key] = std::move(value);
}

// The values are read through TryGetString, so a key that has an override is saved with the
// override's text.
void RemoteConfigService::SaveSnapshot() {
    _save->SetValues(*this);
    SerializationExtensions::Save(*_save);
}

Task<> RemoteConfigService::UploadActiveKeysAsync() {
    if (_remoteConfig == nullptr) {
        throw std::logic_error("The remote configuration has not been started");
    }
    Json::Members values;
    // Reads the platform directly and passes over the overrides, so a value that came from the
    // snapshot or was set by hand is not uploaded from here.
    for (const std::string& key : ActiveKeys()) {
        values.emplace_back(key, _remoteConfig->GetValue(key).text);
    }
    if (!values.empty()) {
        co_await _cloudSaveService->UploadRemoteConfigAsync(std::move(values));
    }
}

IRemoteConfig::Defaults RemoteConfigService::GatherDefaults() const {
    IRemoteConfig::Defaults defaults;
    for (const IRemoteConfigDefaultsProvider* provider : _providers) {
        for (const auto& [key, value] : provider->GetRemoteConfigDefaults()) {
            // The first provider to name a key wins. If two providers give the same key, the order
            // of the list decides, and the second value is logged and dropped.
            if (std::ranges::find(defaults, key, &IRemoteConfig::Defaults::value_type::first) == defaults.end()) {
                defaults.emplace_back(key, value);
            } else {
                Log::Warning(fmt::format("[RemoteConfig] Duplicate default key '{}' from {}, skipped.", key,
                                         ClassNameOf(*provider)));
            }
        }
    }
    return defaults;
}

// Needs a platform object; both callers check for null first. A static source counts as no value
// here, just as in TryGetString.
std::vector<std::string> RemoteConfigService::ActiveKeys() const {
    std::vector<std::string> keys = _remoteConfig->Keys();
    std::erase_if(
        keys, [this](const std::string& key) { return _remoteConfig->GetValue(key).source == ConfigSource::Static; });
    return keys;
}

void RemoteConfigService::LoadSnapshot() {
    const std::vector<RemoteConfigSave::Entry>& entries = _save->Entries();
    if (entries.empty()) {
        Log::Warning("[RemoteConfig] No local save found, using defaults.");
        return;
    }
    for (const auto& [key, value] : entries) {
        // Replaces an override already set for the same key. Since overrides come first in
        // lookups, these values also hide the platform's until they are cleared, and
        // ClearAllOverrides drops them too.
        _overrides[key] = value;
        Log::Info(fmt::format("[RemoteConfig] Fallback from save: {} = {}", key, value));
    }
    Log::Info(fmt::format("[RemoteConfig] Loaded {} values from local save.", entries.size()));
}

} // namespace Corvane::Services::Cloud
