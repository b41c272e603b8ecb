#pragma once

#include "Engine/Scene/Template.h"

namespace Engine {
class Container;
}

namespace Corvane::Ads::Data {
class AdsConfig;
}

namespace Corvane::Ads {
class HouseAdView;
}

/// Binds the ad service, its rules, and the card that it shows.
class AdsInstaller {
public:
    Corvane::Ads::Data::AdsConfig* adsConfig = nullptr;
    Engine::Template<Corvane::Ads::HouseAdView> houseAd;

    void InstallBindings(Engine::Container& container);
};
