/*
 * Creates the local services as members of one hidden struct and offers them to the rest of the
 * program. Construction fills in missing folders, takes the lock on the data folder and opens the
 * store before making the rest; an exception on the way destroys what already exists, which also
 * gives up the lock. InstallBindings then binds the members under their interfaces, and the
 * accessors give direct access to the same objects.
 */
#include "Platform/LocalServices.h"

#include "Engine/Scene/Container.h"
#include "Platform/Ads/LocalAdSdk.h"
#include "Platform/Analytics/LocalAnalytics.h"
#include "Platform/Cloud/LocalCloudPlatform.h"
#include "Platform/Cloud/LocalGamesService.h"
#include "Platform/Device/LocalDevice.h"
#include "Platform/Device/LocalReviewFlow.h"
#include "Platform/Store/FolderLock.h"
#include "Platform/Store/LocalPreferenceStore.h"

#include <csignal>
#include <cstdlib>

namespace Platform {

using namespace Engine;

namespace fs = std::filesystem;

namespace {

// The data folder is settled first because the cloud folder may be derived from it. With both
// empty, no XDG_DATA_HOME and HOME=/home/u, they become /home/u/.local/share/corvane and
// /home/u/.local/share/corvane/cloud.
LocalOptions WithFolders(LocalOptions options) {
    if (options.dataFolder.empty()) {
        options.dataFolder = LocalServices::DefaultDataFolder();
    }
    if (options.cloudFolder.empty()) {
        options.cloudFolder = options.dataFolder / "cloud";
    }
    return options;
}

// An unset variable becomes an empty path, since a path must not be made from a null pointer. An
// empty path is not absolute, so the caller's one test turns down unset, empty and relative values
// alike.
fs::path FolderNamedBy(const char* variable) {
    const char* const value = std::getenv(variable);
    return value != nullptr ? value : "";
}

} // namespace

// Members are built in the order they are declared and destroyed in reverse, so each may use only
// those above it. Moving one above something its initializer names would hand it an object that
// does not exist yet.
struct LocalServices::Services {
    explicit Services(LocalOptions given) : options(WithFolders(std::move(given))) {}

    EventFile EventsIn(const char* name) const { return {options.dataFolder / "analytics" / name, conditions}; }

    LocalOptions options;
    PlatformSettings settings = PlatformSettings::Load();
    ServiceConditions conditions;
    // Comes before the store, so that a second copy of the game is turned away before it touches
    // the database, and the lock outlasts the open file.
    FolderLock lock{options.dataFolder};
    LocalPreferenceStore store{options.dataFolder, conditions};
    LocalGamesService games{conditions, options.account};
    LocalCloudPlatform cloud{options, conditions, games};
    LocalAdSdk ads{conditions};
    LocalProductAnalytics productAnalytics{EventsIn("product.jsonl")};
    LocalGameAnalytics gameAnalytics{EventsIn("game.jsonl")};
    LocalAttribution attribution{EventsIn("attribution.jsonl")};
    LocalDevice device{options};
    // Takes the same device that is bound as ILinkOpener, so a review link also goes through its
    // OpenLink.
    LocalReviewFlow review{settings, conditions, device};
};

LocalServices::LocalServices(LocalOptions options) {
    // A limit on the size of files then fails the write that passes it, as a full disk does, instead of ending the game
    // before it could say why.
    std::signal(SIGXFSZ, SIG_IGN);
    _services = std::make_unique<Services>(std::move(options));
}

// Defined here because the unique_ptr can delete Services only where that type is complete.
LocalServices::~LocalServices() = default;

fs::path LocalServices::DefaultDataFolder() {
    if (const fs::path dataHome = FolderNamedBy("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / "corvane";
    }
    if (const fs::path home = FolderNamedBy("HOME"); home.is_absolute()) {
        return home / ".local/share/corvane";
    }
    throw std::runtime_error("Corvane does not know where to keep its saves: HOME is not set.");
}

void LocalServices::InstallBindings(Container& container) {
    container.BindInstance(_services->settings);
    container.BindInstance<IPreferenceStore>(_services->store);
    container.BindInstance<ICloudPlatform>(_services->cloud);
    container.BindInstance<IGamesService>(_services->games);
    container.BindInstance(_services->ads).As<IAdSdk>();
    container.BindInstance<IProductAnalytics>(_services->productAnalytics);
    container.BindInstance<IGameAnalytics>(_services->gameAnalytics);
    container.BindInstance<IAttribution>(_services->attribution);
    container.BindInstance(_services->device).As<IHaptics, ILinkOpener, IClipboard, IDeviceInfo>();
    container.BindInstance<IReviewFlow>(_services->review);
}

const LocalOptions& LocalServices::Options() const {
    return _services->options;
}

// The store and the review flow keep pointers to this object, so a change counts from their next
// call.
ServiceConditions& LocalServices::Conditions() {
    return _services->conditions;
}

LocalAdSdk& LocalServices::Ads() {
    return _services->ads;
}

LocalDevice& LocalServices::Device() {
    return _services->device;
}

LocalGamesService& LocalServices::Games() {
    return _services->games;
}

} // namespace Platform
