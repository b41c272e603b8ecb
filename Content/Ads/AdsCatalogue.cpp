/*
 * Fills the advertising rules and the analytics thresholds from two JSON files while the catalogue
 * is constructed, so a finished catalogue needs no further loading step. The threshold lists are
 * checked for order on the way in.
 */
#include "Content/Ads/AdsCatalogue.h"

#include "Engine/Core/JsonReader.h"

namespace Content {

using namespace Engine;
using Corvane::Ads::RewardType;

namespace {

void ReadAds(Corvane::Ads::Data::AdsConfig& config, const JsonReader& file) {
    file.Read("enableInterstitials", config.enableInterstitials);
    file.Read("showAdsCoinsThreshold", config.showAdsCoinsThreshold);
    file.Read("interstitialDelay", config.interstitialDelay);
    file.Read("interstitalRewardedDelay", config.interstitalRewardedDelay);
    config.reviveDuration = file.Get<float>("reviveDuration");
    config.visibilityDuration = file.Get<float>("visibilityDuration");
    // Each cooldown is looked up under its enumerator's name, so adding or renaming a reward type
    // means changing the keys of "cooldowns" too.
    for (const RewardType type : EnumValues<RewardType>) {
        config.cooldowns[type] = file["cooldowns"].Get<float>(EnumName(type));
    }
    file.Read("lifetimes", config.lifetimes);
    file.Read("gemsRewardMap", config.gemsRewardMap);
}

std::vector<int> ReadThresholds(const JsonReader& list) {
    auto thresholds = list.As<std::vector<int>>();
    // Equal neighbours and an empty list pass: 10, 10, 20 is accepted, while 10, 30, 20 is
    // refused.
    if (!std::ranges::is_sorted(thresholds)) {
        list.Fail("expected numbers in ascending order");
    }
    return thresholds;
}

} // namespace

AdsCatalogue::AdsCatalogue() {
    ReadAds(adsConfig, JsonReader::Load("Data/Ads.json"));
    const JsonReader analytics = JsonReader::Load("Data/Analytics.json");
    analyticsWrapper.coinsProgression = ReadThresholds(analytics["coinsProgression"]);
    analyticsWrapper.playtimeProgression = ReadThresholds(analytics["playtimeProgression"]);
}

} // namespace Content
