/*
 * Sets up the opening scene: a camera, a canvas with the version popup, and one root object whose
 * manager is handed the cloud runner and the tutorial bootstrapper that sit beside it.
 */
#include "Content/Scenes/BootstrapScene.h"

#include "Content/Dialogs/StorePopups.h"
#include "Content/Game/GameOptions.h"
#include "Content/Game/SortingOrders.h"
#include "Content/Kit/Containers.h"
#include "Content/Tutorial/TutorialCatalogue.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Container.h"
#include "Scripts/Bootstrap/BootstrapManager.h"
#include "Scripts/Bootstrap/TutorialBootstrapper.h"
#include "Scripts/Services/Cloud/CloudStartupRunner.h"

namespace Content {

using namespace Engine;
using namespace Corvane::Bootstrap;

void BuildBootstrapScene(Container& scene) {
    GameObject::Create("Camera").AddComponent<Camera>().backgroundColor = Kit::Palette::Navy;
    // The canvas is sorted above the curtain, which would otherwise cover the popup along with the
    // rest of this scene.
    AddVersionUpdatePopup(Kit::Canvas(GameObject::Create("Canvas"), SortingOrders::AboveCurtain));

    GameObject& root = GameObject::Create("Bootstrap");
    auto& manager = root.AddComponent<BootstrapManager>();
    manager.skipTutorial = scene.Resolve<GameOptions>().skipTutorial;
    manager.cloudStartupRunner = root.AddComponent<Corvane::Services::Cloud::CloudStartupRunner>();
    manager.tutorial = root.AddComponent<TutorialBootstrapper>();
    // The bootstrapper gets the address of the catalogue's own config, so both work with the same
    // object.
    manager.tutorial->saveConfig = &PerRun<TutorialCatalogue>().saveConfig;
    manager.tutorial->tutorialShipModel = PerRun<TutorialCatalogue>().ship;
}

} // namespace Content
