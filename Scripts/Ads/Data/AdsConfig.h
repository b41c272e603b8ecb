#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/OrderedMap.h"
#include "Scripts/Ads/RewardType.h"
#include "Scripts/Services/Cloud/IRemoteConfigDefaultsProvider.h"
#include "Scripts/Ship/Data/ShipType.h"

namespace Corvane::Ads::Data {

/// How often ads may be shown, and what the rewarded ones give. Times are seconds.
class AdsConfig final : public Engine::DataAsset, public Services::Cloud::IRemoteConfigDefaultsProvider {
public:
    // Remote configuration may override these three: read them from AdService.
    bool enableInterstitials = true;
    int showAdsCoinsThreshold = 1000; ///< No interstitials until more coins than this have been earned.
    float interstitialDelay = 120.0f;

    float interstitalRewardedDelay = 180.0f;         ///< No interstitials for this long after a rewarded ad.
    Engine::OrderedMap<RewardType, float> cooldowns; ///< Holds every type.
    Engine::OrderedMap<RewardType, float> lifetimes; ///< Of the reward camps, and of the effects they grant.
    float reviveDuration = 0.0f;                     ///< How long a revived ship cannot be hurt.
    float visibilityDuration = 0.0f;                 ///< How long the free gems are on offer.
    Engine::OrderedMap<Ship::Data::ShipType, int> gemsRewardMap; ///< A class that is left out gets no offer.

    Services::Cloud::RemoteConfigDefaults GetRemoteConfigDefaults() const override;
};

} // namespace Corvane::Ads::Data
