#pragma once

#include "Engine/Scene/Task.h"
#include "Platform/Cloud/IRemoteConfig.h"

#include <map>
#include <optional>

namespace Corvane::Services::Cloud {

class CloudSaveService;
class CloudService;
class IRemoteConfigDefaultsProvider;
class RemoteConfigSave;

/// The tuning that can change without a new build. It is fetched once at start-up; when that fails, the values of the
/// last start that succeeded stand in.
class RemoteConfigService final : public Engine::Object {
public:
    RemoteConfigService(CloudService& cloudService, CloudSaveService& cloudSaveService, RemoteConfigSave& save,
                        std::vector<IRemoteConfigDefaultsProvider*> providers);

    Engine::Task<> InitializeAsync();

    /// None when the key has no value, or a number is asked for and it is none: the caller keeps its own default.
    std::optional<std::string> TryGetString(std::string_view key) const;
    std::optional<float> TryGetFloat(std::string_view key) const;
    std::optional<int> TryGetInt(std::string_view key) const;
    std::optional<bool> TryGetBool(std::string_view key) const;

    /// An override wins over whatever the platform holds.
    void SetOverride(const std::string& key, std::string value);
    void ClearOverride(const std::string& key) { _overrides.erase(key); }
    void ClearAllOverrides() { _overrides.clear(); }

    void SaveSnapshot();

    /// Copies the platform's values into the player's cloud document.
    Engine::Task<> UploadActiveKeysAsync();

private:
    Platform::IRemoteConfig::Defaults GatherDefaults() const;
    std::vector<std::string> ActiveKeys() const;
    void LoadSnapshot();

    Platform::IRemoteConfig* _remoteConfig = nullptr;
    CloudSaveService* _cloudSaveService;
    CloudService* _cloudService;
    RemoteConfigSave* _save;
    std::vector<IRemoteConfigDefaultsProvider*> _providers;
    std::map<std::string, std::string, std::less<>> _overrides;
};

} // namespace Corvane::Services::Cloud
