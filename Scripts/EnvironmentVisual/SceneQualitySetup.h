#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Scene/Component.h"

namespace Corvane {

/// What a scene asks of the renderer.
struct RenderPipelineAsset final : Engine::DataAsset {
    float shadowDistance = 300.0f; ///< From the camera. The shorter, the sharper.
};

/// Applies a scene's rendering settings, from the object of its sun.
class SceneQualitySetup final : public Engine::Component {
public:
    const RenderPipelineAsset* sceneAsset = nullptr;

private:
    void OnEnable() override;
};

} // namespace Corvane
