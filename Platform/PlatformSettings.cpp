/*
 * Reads the game's outside addresses and identifiers from one JSON file into a plain struct. Each
 * member is filled from the key of the same name, so a key renamed in the file must be renamed
 * here too.
 */
#include "Platform/PlatformSettings.h"

#include "Engine/Core/JsonReader.h"

namespace Platform {

using namespace Engine;

PlatformSettings PlatformSettings::Load() {
    const JsonReader json = JsonReader::Load("Data/Platform.json");
    return {
        .applicationId = json.Get<std::string>("applicationId"),
        .storePageAddress = json.Get<std::string>("storePageAddress"),
        .feedbackAddress = json.Get<std::string>("feedbackAddress"),
        .supportAddress = json.Get<std::string>("supportAddress"),
        .communityLink = json.Get<std::string>("communityLink"),
        .interstitialAdUnit = json.Get<std::string>("interstitialAdUnit"),
        .rewardedAdUnit = json.Get<std::string>("rewardedAdUnit"),
    };
}

} // namespace Platform
