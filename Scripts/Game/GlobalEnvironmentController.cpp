/*
 * Pushes the current parameters to the sun and the global shader values in every LateUpdate, so
 * that assigning the field is enough to change the look. LerpParams also applies them at once, and
 * a blend is a routine that calls it frame by frame. The fog override is mixed in on the way to
 * the shaders and is not written into the parameters.
 */
#include "Scripts/Game/GlobalEnvironmentController.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/ShaderValues.h"
#include "Engine/Render/Sun.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Game/Wind.h"

namespace Corvane::Game {

using namespace Engine;

namespace {

constexpr ShaderProperty FogColorId = "_FogColor";
constexpr ShaderProperty FogMinDistanceId = "_FogMinDistance";
constexpr ShaderProperty FogScaleId = "_FogScale";
constexpr ShaderProperty WindDispId = "_WindDisp";
constexpr ShaderProperty UpSailId = "_UpSail";
constexpr ShaderProperty WindId = "_Wind";
constexpr float WindToShader = 0.5f;

struct Current {
    Ref<GlobalEnvironmentController> controller;
};

} // namespace

Ref<GlobalEnvironmentController> GlobalEnvironmentController::Instance() {
    return PerRun<Current>().controller;
}

void GlobalEnvironmentController::LerpParams(const GlobalEnvironmentParameters& a, const GlobalEnvironmentParameters& b,
                                             float t) {
    parameters = GlobalEnvironmentParameters::Lerp(a, b, t);
    Apply();
}

void GlobalEnvironmentController::SetBlendedGlobalParameters(const GlobalEnvironmentParameters& params, float time) {
    StartRoutine(Blend(params, time));
}

void GlobalEnvironmentController::SetFogOverride(float minDistance, float scale, float weight) {
    _fogOverrideMinDistance = minDistance;
    _fogOverrideScale = scale;
    _fogOverrideWeight = Math::Clamp01(weight);
}

void GlobalEnvironmentController::Awake() {
    // The controller that wakes last becomes the instance.
    PerRun<Current>().controller = this;
}

void GlobalEnvironmentController::LateUpdate() {
    Apply();
    if (_wind != nullptr) {
        ApplyWind();
    }
}

// Needs sunGO to be set, while a missing camera is tolerated.
void GlobalEnvironmentController::Apply() {
    ApplyFog();
    sunGO->GetTransform().SetLocalEulerAngles(parameters.sunOrient);
    sunGO->light.color = parameters.sunColor;
    sunGO->shadowStrength = parameters.shadowHardness;

    if (!isGameScene) {
        // The ship on show has no one to set its sails.
        ShaderValues::Global().SetFloat(WindDispId, 0.5f);
        ShaderValues::Global().SetFloat(UpSailId, 0.0f);
    } else {
        // Looked up again in each call for as long as there is no camera.
        if (!fogClearCamera) {
            fogClearCamera = Camera::Main();
        }
        if (fogClearCamera) {
            fogClearCamera->clear = Camera::Clear::SolidColor;
            fogClearCamera->backgroundColor = parameters.fogColor;
        }
    }
}

void GlobalEnvironmentController::ApplyFog() const {
    // An override of 0 or less leaves the scene's own value. An own value of 150 and an override
    // of 50 at a weight of 0.25 give 125.
    const auto overridden = [this](float own, float other) {
        return other > 0.0f ? Math::Lerp(own, other, _fogOverrideWeight) : own;
    };
    ShaderValues& global = ShaderValues::Global();
    global.SetColor(FogColorId, parameters.fogColor);
    global.SetFloat(FogMinDistanceId, overridden(parameters.fogMinDistance, _fogOverrideMinDistance));
    global.SetFloat(FogScaleId, overridden(parameters.fogScale, _fogOverrideScale));
}

void GlobalEnvironmentController::ApplyWind() {
    const float speed = _wind->Strength() * WindToShader;
    // Adds up the distance step by step, so that a change of strength alters the pace from here on
    // and does not make the waves jump.
    _windTime += Time::DeltaTime() * speed;
    ShaderValues::Global().SetVector(WindId, {_wind->Direction().x, _wind->Direction().z, speed, _windTime});
}

Routine GlobalEnvironmentController::Blend(GlobalEnvironmentParameters target, float time) {
    // Copied, because LerpParams overwrites the parameters at each step.
    const GlobalEnvironmentParameters start = parameters;
    for (float timer = time; timer > 0.0f;) {
        timer -= Time::DeltaTime();
        // With 0.25 of 1 second left, t is 0.75. The last step may take the timer below 0 and t
        // above 1, which the clamp turns into exactly the target.
        LerpParams(start, target, 1.0f - timer / time);
        co_await NextFrame();
    }
}

} // namespace Corvane::Game
