/*
 * While following the main camera, LateUpdate fits the wave camera over the water in view, then
 * writes the picture's scale, offset and texture to the water's material. The size the wave camera
 * has at Awake sets the floor for later sizes, so it is read before anything resizes the camera.
 * The values go to a cached material, which is why RefreshMaterial must be called again once the
 * water is given another.
 */
#include "Scripts/EnvironmentVisual/WaterWavesController.h"

#include "Engine/Core/Bounds.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Scene/Transform.h"

namespace Corvane {

using namespace Engine;

namespace {

constexpr ShaderProperty ScaleId = "_WavesCamScale";
constexpr ShaderProperty OffsetId = "_WavesCamOffset";
constexpr ShaderProperty TextureId = "_WavesCamTex";
constexpr float SmallestCover = 0.25f; ///< Of the wave camera's authored size.

} // namespace

MaterialPtr WaterWavesController::RefreshMaterial() {
    // The port's water has none until a location dresses it.
    if (const MaterialPtr material = waterRenderer->GetMaterial(); material != _waterMaterial) {
        _waterMaterial = material ? waterRenderer->MakeMaterialUnique() : nullptr;
    }
    UpdateMaterial();
    return _waterMaterial;
}

void WaterWavesController::Awake() {
    if (!mainCamera) {
        mainCamera = Camera::Main();
    }
    _initialWaveCameraSize = waveCamera->orthographicSize;
    RefreshMaterial();
}

void WaterWavesController::LateUpdate() {
    if (mainCamera && !doNotMove) {
        CoverView(*mainCamera);
    }
    UpdateMaterial();
}

void WaterWavesController::CoverView(const Camera& mainCamera) {
    const Vector3 first = ProjectOnWater(mainCamera, Vector2::Zero);
    Bounds footprint{first, first};
    for (const Vector2 corner : {Vector2::Right, Vector2::One, Vector2::Up}) {
        footprint.Encapsulate(ProjectOnWater(mainCamera, corner));
    }
    GetTransform().SetPosition(footprint.Center());
    // The larger side decides because the picture is square: extents of 100 and 60 with a margin
    // of 3 give a size of 300, a picture 600 units across.
    const float radius = std::max(footprint.Extents().x, footprint.Extents().z) * coverageMargin;
    waveCamera->orthographicSize = std::max(radius, _initialWaveCameraSize * SmallestCover);
}

Vector3 WaterWavesController::ProjectOnWater(const Camera& mainCamera, Vector2 viewportPoint) const {
    const Transform& eye = mainCamera.GetTransform();
    const Vector3 direction = mainCamera.ViewportPointToRay(viewportPoint).direction;
    // The far clip is a depth along the view axis, so a slanted ray runs further to reach it: 60
    // degrees off the axis, a depth of 300 is 600 along the ray. The floor of 0.1 keeps the
    // divisor off zero.
    float distance =
        std::min(maxViewDistance, mainCamera.farClip / std::max(Vector3::Dot(eye.Forward(), direction), 0.1f));
    // Only a ray that falls from above the water meets it: from 50 up, with a direction.y of -0.5,
    // after 100 units. Other rays keep the capped distance and are dropped onto the plane below.
    if (const float height = eye.Position().y - waterHeight; height > 0.0f && direction.y < -0.0001f) {
        distance = std::min(distance, height / -direction.y);
    }
    return (eye.Position() + direction * distance).WithY(waterHeight);
}

void WaterWavesController::UpdateMaterial() const {
    if (!_waterMaterial) {
        return;
    }
    const float camSize = 2.0f * waveCamera->orthographicSize;
    const Vector3 position = waveCamera->GetTransform().Position();
    _waterMaterial->SetFloat(ScaleId, 1.0f / camSize);
    // World x times the scale, plus this offset, is 0 at the camera's centre: at x = 30 with a
    // width of 600, 0.05 - 0.05.
    _waterMaterial->SetVector(OffsetId, {-position.x / camSize, -position.z / camSize});
    if (_waterMaterial->GetTexture(TextureId) != waveCamera->targetTexture) {
        _waterMaterial->SetTexture(TextureId, waveCamera->targetTexture);
    }
}

} // namespace Corvane
