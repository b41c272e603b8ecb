#include "Content/Game/Scenes.h"

#include "Content/Scenes/BootstrapScene.h"
#include "Content/Scenes/PortScene.h"
#include "Content/Scenes/TutorialScene.h"
#include "Engine/Scene/SceneManager.h"

namespace Content {

using namespace Engine;

void RegisterScenes() {
    SceneManager::Register(FirstSceneName, BuildBootstrapScene);
    SceneManager::Register("Tutorial", BuildTutorialScene);
    SceneManager::Register("Port", BuildPortScene);
}

} // namespace Content
