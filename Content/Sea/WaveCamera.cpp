#include "Content/Sea/WaveCamera.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/EnvironmentVisual/WaterWavesController.h"
#include "Scripts/Game/Layers.h"

namespace Content {

using namespace Engine;
using Corvane::WaterWavesController;

namespace {

/// It covers three times the water in view, often over a thousand units across: at this size a wake is still a few
/// pixels wide, and the sea's own pattern gives the fine lines. Nearly all of it is cleared and nothing more.
constexpr int PicturePixels = 512;
constexpr float LensHeight = 100.0f;         ///< Above the rig, which lies on the water.
constexpr float FollowingHalfWidth = 120.0f; ///< Authored, so the picture never shrinks below a quarter of it.

WaterWavesController& AddRig(Drawable& water, float halfWidth) {
    GameObject& rig = GameObject::Create("WaveCamera");
    GameObject& lens = rig.CreateChild("Lens");
    lens.GetTransform().SetLocalPosition({0.0f, LensHeight, 0.0f});
    lens.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f}); // Straight down, with +z up the picture.
    auto& camera = lens.AddComponent<Camera>();
    camera.isOrthographic = true;
    camera.orthographicSize = halfWidth;
    camera.nearClip = 1.0f;
    camera.farClip = 2.0f * LensHeight;
    camera.cullingMask = {Corvane::Layers::Waves};
    camera.backgroundColor = Color::Clear;
    camera.drawsShadows = false;
    camera.targetTexture = Texture::CreateTarget({PicturePixels, PicturePixels});

    auto& waves = rig.AddComponent<WaterWavesController>();
    waves.waterRenderer = water;
    waves.waveCamera = camera;
    return waves;
}

} // namespace

WaterWavesController& AddWaveCamera(Drawable& water) {
    return AddRig(water, FollowingHalfWidth);
}

WaterWavesController& AddFixedWaveCamera(Drawable& water, Vector3 center, float halfWidth) {
    WaterWavesController& waves = AddRig(water, halfWidth);
    waves.doNotMove = true;
    waves.GetTransform().SetPosition(center.WithY(waves.waterHeight));
    return waves;
}

} // namespace Content
