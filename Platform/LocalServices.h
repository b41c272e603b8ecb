#pragma once

#include "Platform/ServiceConditions.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {
class Container;
}

namespace Platform {

class LocalAdSdk;
class LocalDevice;
class LocalGamesService;

struct LocalOptions {
    static constexpr const char* DefaultAccount = "Captain";
    static constexpr const char* NoAccount = "none";

    std::filesystem::path dataFolder;     ///< Empty: the user's own, see LocalServices::DefaultDataFolder.
    std::filesystem::path cloudFolder;    ///< Empty: "cloud" in the data folder. Several games may share one.
    std::string account = DefaultAccount; ///< Who is signed in to the games service.

    /// Whether links, the clipboard, haptics and the language are the desktop's. Otherwise nothing leaves the process.
    bool usesDesktop = false;
    std::string language; ///< A two-letter code to use in place of the device's.
    std::string version;  ///< To use in place of the program's own.
};

/// Every outside service, implemented on this machine. Make one for each run, before the Runtime, which it must
/// outlive.
class LocalServices {
public:
    /// Throws a std::runtime_error worded for the player when the data folder cannot be used, or another copy of the
    /// game is using it.
    explicit LocalServices(LocalOptions options);
    ~LocalServices();

    /// $XDG_DATA_HOME/corvane, or ~/.local/share/corvane.
    static std::filesystem::path DefaultDataFolder();

    /// Binds PlatformSettings, IPreferenceStore, ICloudPlatform, IGamesService, IAdSdk (also as LocalAdSdk, for the
    /// house card), IProductAnalytics, IGameAnalytics, IAttribution, IHaptics, IReviewFlow, ILinkOpener, IClipboard and
    /// IDeviceInfo. It comes before every other installer of the project.
    void InstallBindings(Engine::Container& container);

    /// With the folders filled in.
    const LocalOptions& Options() const;

    /// Makes services slow, offline or failing.
    ServiceConditions& Conditions();

    LocalAdSdk& Ads();
    LocalDevice& Device();
    LocalGamesService& Games();

private:
    struct Services;

    std::unique_ptr<Services> _services;
};

} // namespace Platform
