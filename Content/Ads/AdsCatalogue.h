#pragma once

#include "Scripts/Ads/Data/AdsConfig.h"
#include "Scripts/Analytics/AnalyticsWrapper.h"

namespace Content {

/// The rules of Data/Ads.json, and the analytics with the thresholds of Data/Analytics.json.
struct AdsCatalogue {
    Corvane::Ads::Data::AdsConfig adsConfig;
    Analytics::AnalyticsWrapper analyticsWrapper;

    AdsCatalogue();
};

} // namespace Content
