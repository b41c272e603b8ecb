/*
 * Fills the container with the services that scenes share. Objects that the installer points to
 * are bound as they stand, templates are bound for the container to instantiate, and the rest are
 * bound by type for it to construct. A binding marked NonLazy does not wait for a first request;
 * the effect pools and the effects service carry no such mark.
 */
#include "Scripts/Installers/Project/ProjectInstaller.h"

#include "Engine/Scene/Container.h"
#include "Platform/Device/IDeviceInfo.h"
#include "Platform/Device/IReviewFlow.h"
#include "Platform/PlatformSettings.h"
#include "Scripts/Bootstrap/BootstrapState.h"
#include "Scripts/Game/AppLifecycleHandler.h"
#include "Scripts/Game/CoroutineRunner.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/VibrationController.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/Services/AppRaterService.h"
#include "Scripts/Services/Location/LocationService.h"
#include "Scripts/Services/Location/LocationsRegistry.h"
#include "Scripts/Services/Scene/LoadingCurtain.h"
#include "Scripts/Services/Scene/SceneLoader.h"
#include "Scripts/Services/VersionGateService.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/VFX/EffectsService.h"

using namespace Engine;
using namespace Corvane::Services;

void ProjectInstaller::InstallBindings(Container& container) {
    // VersionGateService is bound as IRemoteConfigReceiver too, so whoever takes receivers must
    // expect more than one.
    container.BindInstance(*gameSettings).As<Cloud::IRemoteConfigReceiver, Cloud::IRemoteConfigDefaultsProvider>();
    container.BindInstance(*dialogsManager);
    container.BindInstance(*screenManager);
    container.BindInstance(*unitsRegistry);
    container.BindTemplate(appLifecycleHandler).NonLazy();
    container.BindTemplate(coroutineRunner).NonLazy();
    container.BindTemplate(loadingCurtain).As<Scene::ILoadingCurtain>().NonLazy();
    container.Bind<Scene::SceneLoader>().As<Scene::ISceneLoader>().NonLazy();
    container.Bind<Corvane::Bootstrap::BootstrapState>().NonLazy();
    container.BindTemplate(wind).NonLazy();
    container.BindTemplate(audioManager).NonLazy();
    // Effects and trails are pooled apart, because each template argument makes a distinct type
    // and so a distinct binding.
    container.Bind<Corvane::VFX::TemplatePool<Corvane::VFX::PoolableVFX>>();
    container.Bind<Corvane::VFX::TemplatePool<Corvane::VFX::PoolableTrail>>();
    container.Bind<Corvane::VFX::EffectsService>();
    // The controller was not built by the container, so it is queued to get its own dependencies
    // as well as being bound for others to use.
    container.QueueForInject(*vibrationController);
    container.BindInstance(*vibrationController);
    container.BindInstance(*locationsRegistry).NonLazy();
    container.Bind<Location::LocationService>().As<Location::ILocationService>().NonLazy();
    container.Bind<AppRaterService>().NonLazy();
    container.Bind<VersionGateService>().As<Cloud::IRemoteConfigReceiver>().NonLazy();
}
