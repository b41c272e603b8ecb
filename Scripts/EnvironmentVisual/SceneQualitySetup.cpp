/*
 * Copies the scene asset's shadow distance to the Sun on the same object when enabled.
 */
#include "Scripts/EnvironmentVisual/SceneQualitySetup.h"

#include "Engine/Render/Sun.h"

namespace Corvane {

using namespace Engine;

void SceneQualitySetup::OnEnable() {
    GetComponent<Sun>()->shadowDistance = sceneAsset->shadowDistance;
}

} // namespace Corvane
