/*
 * Pairs each of the three ad settings that remote configuration may override with the asset's own
 * value, the same one AdService falls back to.
 */
#include "Scripts/Ads/Data/AdsConfig.h"

#include "Scripts/Services/Cloud/RemoteConfigKeys.h"

namespace Corvane::Ads::Data {

using namespace Engine;
using namespace Services::Cloud;

RemoteConfigDefaults AdsConfig::GetRemoteConfigDefaults() const {
    return {{RemoteConfigKeys::EnableInterstitials, enableInterstitials},
            {RemoteConfigKeys::InterstitialDelay, interstitialDelay},
            {RemoteConfigKeys::InterstitialCoinsThreshold, showAdsCoinsThreshold}};
}

} // namespace Corvane::Ads::Data
