/*
 * Registers the cloud services with the container, which builds three of them itself and gets the
 * RemoteConfigService from a factory function.
 */
#include "Scripts/Installers/Project/CloudInstaller.h"

#include "Engine/Scene/Container.h"
#include "Platform/Analytics/IProductAnalytics.h"
#include "Platform/Cloud/ICloudPlatform.h"
#include "Platform/Cloud/IGamesService.h"
#include "Scripts/Services/Cloud/AuthService.h"
#include "Scripts/Services/Cloud/CloudSaveService.h"
#include "Scripts/Services/Cloud/CloudService.h"
#include "Scripts/Services/Cloud/IRemoteConfigDefaultsProvider.h"
#include "Scripts/Services/Cloud/RemoteConfigSave.h"
#include "Scripts/Services/Cloud/RemoteConfigService.h"

using namespace Engine;
using namespace Corvane::Services::Cloud;

namespace {

// Gathers each bound IRemoteConfigDefaultsProvider, such as the ads config and the
// RevenueConversionService, so a new provider only needs its binding. It also resolves
// CloudSaveService, which is bound after it, so it must not run before the bindings are complete.
std::unique_ptr<RemoteConfigService> MakeRemoteConfigService(Container& container) {
    return std::make_unique<RemoteConfigService>(
        container.Resolve<CloudService>(), container.Resolve<CloudSaveService>(), container.Resolve<RemoteConfigSave>(),
        container.ResolveAll<IRemoteConfigDefaultsProvider>());
}

} // namespace

void CloudInstaller::InstallBindings(Container& container) {
    container.Bind<CloudService>().NonLazy();
    container.Bind<AuthService>().NonLazy();
    container.BindFactory<RemoteConfigService>(MakeRemoteConfigService).NonLazy();
    container.Bind<CloudSaveService>().NonLazy();
}
