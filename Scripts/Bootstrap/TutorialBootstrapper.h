#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane::Saves {
class ShipsSave;
class WeaponsSave;
} // namespace Corvane::Saves

namespace Corvane::Services::Scene {
class ISceneLoader;
}

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::Tutorial {
class TutorialSaveConfig;
}

namespace Corvane::Bootstrap {

/// Gives a new player the ship of the first voyage, in place of whatever the records held.
class TutorialBootstrapper final : public Engine::Component {
public:
    const Tutorial::TutorialSaveConfig* saveConfig = nullptr;
    const Ship::Data::ShipModel* tutorialShipModel = nullptr;

    void Construct(Services::Scene::ISceneLoader& sceneLoader) { _sceneLoader = &sceneLoader; }
    void InitTutorial(Saves::ShipsSave& shipsSave, Saves::WeaponsSave& weaponsSave, bool loadScene = true);

private:
    Services::Scene::ISceneLoader* _sceneLoader = nullptr;
};

} // namespace Corvane::Bootstrap
