#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Game/GlobalEnvironmentParameters.h"

namespace Engine {
class Camera;
class Sun;
} // namespace Engine

namespace Corvane::Game {

class Wind;

/// Owns a scene's sun and fog, and hands them and the wind to the shaders after every frame.
class GlobalEnvironmentController final : public Engine::Component {
public:
    Engine::Ref<Engine::Sun> sunGO;
    Engine::Ref<Engine::Camera> fogClearCamera; ///< Clears to the fog's colour at sea. The main one, unless set.
    bool isGameScene = false;
    GlobalEnvironmentParameters parameters;

    /// The current scene's; empty when it has none.
    static Engine::Ref<GlobalEnvironmentController> Instance();

    void Construct(const Wind* wind) { _wind = wind; }

    /// Shows from the next frame on.
    void SetGlobalEnvironmentParameters(const GlobalEnvironmentParameters& params) { parameters = params; }
    /// Shows at once.
    void LerpParams(const GlobalEnvironmentParameters& a, const GlobalEnvironmentParameters& b, float t);
    void SetBlendedGlobalParameters(const GlobalEnvironmentParameters& params, float time);
    /// Draws the fog towards those of the two values that are above 0, by the weight.
    void SetFogOverride(float minDistance, float scale, float weight);
    void ClearFogOverride() { _fogOverrideWeight = 0.0f; }

private:
    void Awake() override;
    void LateUpdate() override;

    void Apply();
    void ApplyFog() const;
    void ApplyWind();
    Engine::Routine Blend(GlobalEnvironmentParameters target, float time);

    const Wind* _wind = nullptr;
    float _fogOverrideMinDistance = 0.0f;
    float _fogOverrideScale = 0.0f;
    float _fogOverrideWeight = 0.0f;
    float _windTime = 0.0f;
};

} // namespace Corvane::Game
