#pragma once

#include "Engine/Core/Event.h"

#include <string>
#include <string_view>

namespace Platform {

/// Analytics reports these by name.
enum class AdType { Interstitial, RewardedVideo };

struct AdInfo {
    std::string unitId;
    std::string placement; ///< Empty when none was given.
    std::string networkName;
    double revenue = 0.0; ///< US dollars.
};

struct AdError {
    std::string unitId;
    std::string message;
    std::string loadFailureInfo;

    std::string Description() const { return message + " (" + loadFailureInfo + ")"; }
};

/// What becomes of the ads of one type. A shown ad is displayed, pays, gives its reward if it has one and was watched,
/// and is hidden, in that order; or else it fails to display.
struct AdEvents {
    Engine::Event<const AdInfo&> OnLoaded;
    Engine::Event<const AdError&> OnLoadFailed;
    Engine::Event<const AdInfo&> OnDisplayed;
    Engine::Event<const AdError&> OnDisplayFailed;
    Engine::Event<const AdInfo&> OnClicked;
    Engine::Event<const AdInfo&> OnRevenuePaid;
    Engine::Event<const AdInfo&> OnRewardReceived;
    Engine::Event<const AdInfo&> OnHidden;
};

/// Where ads come from. Its events are raised on the main thread, never inside the call that caused them.
class IAdSdk {
public:
    Engine::Event<> OnInitialized;

    virtual ~IAdSdk() = default;

    virtual std::string_view Name() const = 0;
    virtual void Initialize() = 0;

    virtual AdEvents& Events(AdType type) = 0;
    virtual void Load(AdType type, std::string unitId) = 0;
    virtual bool IsReady(AdType type, std::string_view unitId) const = 0;

    /// Uses up the loaded ad.
    virtual void Show(AdType type, std::string unitId, std::string placement) = 0;
};

} // namespace Platform
