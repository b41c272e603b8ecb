/*
 * Swaps the port's decoration, water material and lighting whenever the location changes. Start
 * applies the current scene name, and later changes arrive through the service's event; both end
 * in ApplyLocation, which looks the key up before it touches anything. ApplyWater leaves a
 * material in _waterMaterial, and LateUpdate writes the wind into it every frame.
 */
#include "Scripts/Port/PortDecorationController.h"

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/Time.h"
#include "Scripts/EnvironmentVisual/WaterWavesController.h"
#include "Scripts/Game/GlobalEnvironmentController.h"
#include "Scripts/Port/PortDecorationRegistry.h"
#include "Scripts/Saves/LocationConfig.h"
#include "Scripts/Services/Location/ILocationService.h"

namespace Corvane::Port {

using namespace Engine;

namespace {

constexpr ShaderProperty WindId = "_Wind";

} // namespace

void PortDecorationController::Construct(Services::Location::ILocationService& locationService,
                                         const PortDecorationRegistry* decorationRegistry) {
    _locationService = &locationService;
    _decorationRegistry = decorationRegistry;
}

void PortDecorationController::ApplyLocation(std::string_view locationKey) {
    const PortLocationDecorConfig* const config =
        _decorationRegistry != nullptr ? _decorationRegistry->GetByKey(locationKey) : nullptr;
    if (config == nullptr) {
        return;
    }
    ClearDecor();
    if (config->decorTemplate) {
        config->decorTemplate.Instantiate(decorParent);
    }
    if (waterRenderer) {
        ApplyWater(config->waterMaterial);
    }
    if (const auto environment = Game::GlobalEnvironmentController::Instance()) {
        environment->SetGlobalEnvironmentParameters(config->lightingParams);
    }
}

void PortDecorationController::ClearDecor() {
    // Counts down, so that a removed child cannot shift the indexes still to be visited.
    for (int index = decorParent->ChildCount() - 1; index >= 0; --index) {
        decorParent->Child(index).GetGameObject().Destroy();
    }
}

void PortDecorationController::Start() {
    _locationService->OnLocationChanged.Add(this, &PortDecorationController::HandleLocationChanged);
    ApplyLocation(_locationService->CurrentSceneName());
}

void PortDecorationController::LateUpdate() {
    if (_waterMaterial) {
        const float speed = fixedWindStrength * 0.5f;
        // Adding up scaled time keeps the phase continuous if the strength changes. At strength 1
        // the speed is 0.5, so two seconds add 1.
        _windTime += Time::DeltaTime() * speed;
        _waterMaterial->SetVector(WindId, Vector4{fixedWindDirection.x, fixedWindDirection.y, speed, _windTime});
    }
}

void PortDecorationController::HandleLocationChanged(const Saves::LocationConfig& config) {
    ApplyLocation(config.sceneName);
}

void PortDecorationController::ApplyWater(const MaterialPtr& material) {
    waterRenderer->SetMaterial(material);
    // Must follow SetMaterial, so that the wind goes to a material taken from the new one and not
    // from the last sea's.
    _waterMaterial =
        waterWavesController ? waterWavesController->RefreshMaterial() : waterRenderer->MakeMaterialUnique();
    _windTime = 0.0f;
}

} // namespace Corvane::Port
