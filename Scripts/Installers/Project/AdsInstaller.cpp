/*
 * Ties ads to the remote configuration: the config asset is bound as a provider of defaults and
 * the AdService as a receiver.
 */
#include "Scripts/Installers/Project/AdsInstaller.h"

#include "Engine/Scene/Container.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Ads/HouseAdView.h"

using namespace Engine;
using namespace Corvane::Services::Cloud;

void AdsInstaller::InstallBindings(Container& container) {
    container.BindInstance(*adsConfig).As<IRemoteConfigDefaultsProvider>();
    container.Bind<Corvane::Ads::AdService>().As<IRemoteConfigReceiver>().NonLazy();
    container.BindTemplate(houseAd).NonLazy();
}
