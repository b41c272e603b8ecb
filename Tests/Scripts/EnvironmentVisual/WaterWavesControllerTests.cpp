#include "Content/Sea/WaveCamera.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/EnvironmentVisual/WaterWavesController.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

using namespace Engine;
using Corvane::WaterWavesController;

namespace {

/// A portrait screen half as wide as it is high, under a lens that sees 45 degrees above and below its axis: the rays
/// through the corners run one unit up or down and half a unit aside for each unit ahead.
class WaterWavesControllerTest : public EngineTest {
protected:
    WaterWavesControllerTest() { Screen::SetSize({100, 200}); }

    WaterWavesController& AddRig(Vector3 eyePosition, Vector3 eyeAngles, float farClip = 1000.0f) {
        auto& eye = GameObject::Create("Camera").AddComponent<Camera>();
        eye.fieldOfView = 90.0f;
        eye.farClip = farClip;
        eye.GetTransform().SetPositionAndRotation(eyePosition, Quaternion::Euler(eyeAngles));
        auto& water = GameObject::Create("Water").AddComponent<MeshRenderer>(Mesh::CreatePlane({10, 10}),
                                                                             std::vector{Material::Shared("Sea")});
        WaterWavesController& waves = Content::AddWaveCamera(water);
        waves.mainCamera = eye;
        return waves;
    }
};

TEST_F(WaterWavesControllerTest, ThePictureCoversWhatTheMainCameraSeesOfTheWater) {
    const struct {
        const char* view;
        Vector3 eyePosition;
        Vector3 eyeAngles;
        float farClip;
        float waterHeight;
        Vector3 center;
        float size;
    } cases[] = {
        // 25 aside and 50 ahead and behind, all three times over.
        {"straight down", {10, 52, 20}, {90, 0, 0}, 1000, 2, {10, 2, 20}, 150},
        // The lower rays meet the water 10 ahead; the upper ones end at the longest view, 800 along them.
        {"at the horizon", {0, 10, 0}, {0, 0, 0}, 1000, 0, {0, 0, 271.667f}, 800},
        // The same, but the far clip plane ends the upper rays at 225.
        {"at the horizon, near far clip", {0, 10, 0}, {0, 0, 0}, 150, 0, {0, 0, 80}, 225},
        // Under the water no ray meets it: all four end at the longest view.
        {"from below", {0, -5, 0}, {90, 0, 0}, 1000, 0, {0, 0, 0}, 1600},
        // Two by four units of water, but never less than a quarter of the picture's authored size.
        {"from just above", {-30, 2, 40}, {90, 0, 0}, 1000, 0, {-30, 0, 40}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        LoadScene([&](Container&) { AddRig(c.eyePosition, c.eyeAngles, c.farClip).waterHeight = c.waterHeight; });
        RunFrames();
        const auto waves = FindInScene<WaterWavesController>();
        const Vector3 center = waves->GetTransform().Position();
        EXPECT_NEAR(center.x, c.center.x, 0.01f);
        EXPECT_NEAR(center.y, c.center.y, 0.01f);
        EXPECT_NEAR(center.z, c.center.z, 0.01f);
        EXPECT_NEAR(waves->waveCamera->orthographicSize, c.size, 0.01f);
    }
}

TEST_F(WaterWavesControllerTest, TheWaterIsToldWhereThePictureLiesAndKeepsItThroughASwap) {
    LoadScene([&](Container&) { AddRig({40, 50, -60}, {90, 0, 0}).coverageMargin = 1.0f; });
    RunFrames();
    auto& waves = *FindInScene<WaterWavesController>();
    const Drawable& water = *waves.waterRenderer;
    const auto expectPicture = [&](float size, Vector2 center) {
        const Material& material = *water.GetMaterial();
        EXPECT_FLOAT_EQ(material.GetFloat("_WavesCamScale"), 1.0f / (2.0f * size));
        const Vector4 offset = material.GetVector("_WavesCamOffset");
        EXPECT_NEAR(offset.x, -center.x / (2.0f * size), 1e-5f);
        EXPECT_NEAR(offset.y, -center.y / (2.0f * size), 1e-5f);
        EXPECT_EQ(material.GetTexture("_WavesCamTex"), waves.waveCamera->targetTexture);
    };
    expectPicture(50.0f, {40, -60});
    EXPECT_NE(water.GetMaterial(), Material::Shared("Sea")) << "The water's own copy carries the values";

    // Held still, it keeps its place and size however the view moves.
    waves.doNotMove = true;
    waves.mainCamera->GetTransform().SetPosition({0, 20, 0});
    RunFrames();
    expectPicture(50.0f, {40, -60});

    const MaterialPtr swapped = Material::Create("Sea");
    waves.waterRenderer->SetMaterial(swapped);
    const MaterialPtr own = waves.RefreshMaterial();
    EXPECT_EQ(own, water.GetMaterial());
    EXPECT_NE(own, swapped) << "A material that others may share is left alone";
    expectPicture(50.0f, {40, -60});
    EXPECT_FALSE(swapped->Find("_WavesCamScale"));
}

} // namespace

} // namespace Tests
