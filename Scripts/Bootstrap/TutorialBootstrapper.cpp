/*
 * Writes the tutorial's ship data into both records before the scene loader is asked for the
 * "Tutorial" scene, which a caller can decline with loadScene.
 */
#include "Scripts/Bootstrap/TutorialBootstrapper.h"

#include "Scripts/Services/Scene/ISceneLoader.h"
#include "Scripts/Tutorial/TutorialSaveConfig.h"

namespace Corvane::Bootstrap {

using namespace Engine;

void TutorialBootstrapper::InitTutorial(Saves::ShipsSave& shipsSave, Saves::WeaponsSave& weaponsSave, bool loadScene) {
    saveConfig->GetShipData(*tutorialShipModel, shipsSave, weaponsSave);
    if (loadScene) {
        _sceneLoader->Load("Tutorial");
    }
}

} // namespace Corvane::Bootstrap
