#pragma once

#include <string>

namespace Platform {

/// The addresses and identifiers by which the outside world knows this build, from Assets/Data/Platform.json.
struct PlatformSettings {
    std::string applicationId;
    std::string storePageAddress; ///< The application id is appended to it.
    std::string feedbackAddress;
    std::string supportAddress;
    std::string communityLink;
    std::string interstitialAdUnit;
    std::string rewardedAdUnit;

    static PlatformSettings Load();

    std::string StorePageLink() const { return storePageAddress + applicationId; }
};

} // namespace Platform
