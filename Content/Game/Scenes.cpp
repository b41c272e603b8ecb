#include "Content/Game/Scenes.h"

#include "Content/Game/BootstrapScene.h"
#include "Engine/Scene/SceneManager.h"

namespace Content {

using namespace Engine;

void RegisterScenes() {
    SceneManager::Register(FirstSceneName, BuildBootstrapScene);
}

} // namespace Content
