/*
 * Pairs each scene name with the function that builds it. A scene is later loaded by the same
 * name, as Game::Begin does with FirstSceneName.
 */
#include "Content/Game/Scenes.h"

#include "Content/Maps/SeaScene.h"
#include "Content/Scenes/BootstrapScene.h"
#include "Content/Scenes/PortScene.h"
#include "Content/Tutorial/BoardingLesson.h"
#include "Content/Tutorial/FirstVoyage.h"
#include "Engine/Scene/SceneManager.h"

namespace Content {

using namespace Engine;

void RegisterScenes() {
    SceneManager::Register(FirstSceneName, BuildBootstrapScene);
    for (const char* name : {"Map_1", "Map_2", "Map_3"}) {
        // The maps share one builder, so each lambda carries its own name; the literals outlive
        // the loop.
        SceneManager::Register(name, [name](Container& container) { BuildSeaScene(container, name); });
    }
    SceneManager::Register("Tutorial", BuildFirstVoyage);
    SceneManager::Register("BoardingTutorial", BuildBoardingLesson);
    SceneManager::Register("Port", BuildPortScene);
}

} // namespace Content
