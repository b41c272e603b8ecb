/*
 * Chooses once, at start, whether the renderer on its object is enabled, so later changes to
 * either flag have no effect.
 */
#include "Scripts/EnvironmentVisual/DetailLevelSwitcher.h"

#include "Engine/Render/MeshRenderer.h"
#include "Scripts/Game/GlobalEnvironmentController.h"

namespace Corvane {

using namespace Engine;

void DetailLevelSwitcher::Start() {
    const Ref<Game::GlobalEnvironmentController> environment = Game::GlobalEnvironmentController::Instance();
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>(); renderer && environment) {
        // A detailed mesh in the game scene compares true with true and is hidden.
        renderer->SetEnabled(environment->isGameScene != isDetailMesh);
    }
}

} // namespace Corvane
