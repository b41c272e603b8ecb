/*
 * Binds the revenue service as both source of defaults and receiver for the remote configuration,
 * and the analytics wrapper as an existing object.
 */
#include "Scripts/Installers/Project/AnalyticsInstaller.h"

#include "Engine/Scene/Container.h"
#include "Scripts/Analytics/AnalyticsWrapper.h"
#include "Scripts/Analytics/RevenueConversionService.h"

using namespace Engine;
using namespace Corvane::Services::Cloud;

void AnalyticsInstaller::InstallBindings(Container& container) {
    container.Bind<Analytics::RevenueConversionService>()
        .As<IRemoteConfigReceiver, IRemoteConfigDefaultsProvider>()
        .NonLazy();
    container.BindInstance(*analyticsWrapper).As<Corvane::Shops::IExchangePurchaseAnalytics>();
    // The container did not build this object, so its injection has to be requested separately.
    container.QueueForInject(*analyticsWrapper);
}
