/*
 * Builds a scene of one ship under way on a biome's sea, with five pieces of land around it.
 * AddGallerySea takes the biome's look from the catalogue and passes it on to the water, the
 * light, the names of the land models and the camera's background. AddSloop mounts and arms the
 * cannons and hands hull and guns to a GalleryCruise component, whose transform the camera then
 * follows.
 */
#include "Tools/Drive/Gallery/GallerySea.h"

#include "Content/Effects/GunEffects.h"
#include "Content/Effects/WaterEffects.h"
#include "Content/Sea/SeaCatalogue.h"
#include "Content/Sea/SeaSurface.h"
#include "Content/Sea/Seascape.h"
#include "Content/Sea/WaveCamera.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraFollow.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/EnvironmentVisual/WaterWavesController.h"
#include "Scripts/Game/Layers.h"
#include "Tools/Drive/Gallery/GalleryCruise.h"

#include <fmt/format.h>

namespace Drive {

using namespace Engine;
using namespace Content;

namespace {

// The cruise and the cannon shots share this wind, so they agree on its direction. Arm takes a
// fifth of it, {1, 0, 1.7}, as the drift of a shot.
constexpr Vector3 Breeze{5.0f, 0.0f, 8.5f};
constexpr float SloopLength = 13.0f;
constexpr float SloopHalfBeam = 2.2f;
constexpr int BroadsideGuns = 3;

GameObject& AddModel(GameObject& object, std::string_view model) {
    Model::Load(model).AddTo(object);
    return object;
}

// The hull must have a node for each gun, named by side and index, such as "Left_spot_0". The
// cannon becomes its child and so moves with the hull.
Transform& MountCannon(GameObject& hull, std::string_view side, int index) {
    GameObject& spot = hull.GetTransform().Require(fmt::format("{}_spot_{}", side, index)).GetGameObject();
    return AddModel(spot.CreateChild("Cannon"), "Cannon_Mid_1").GetTransform().Require("Muzzle_0");
}

// The shot effect sits on the muzzle and travels with it, while splash and ball are objects of
// their own. All three are only prepared here: whoever holds the Gun has to start them.
GalleryCruise::Gun Arm(Transform& muzzle) {
    ParticleSystem& shot = BuildCannonShot(muzzle.GetGameObject());
    shot.velocityOverLifetime = Breeze * 0.2f;
    ParticleSystem& splash = BuildSplash(GameObject::Create("Splash"));
    for (ParticleSystem* effect : {&shot, &splash}) {
        // An effect may be built of nested systems, inactive ones too, and one that was passed
        // over would play as soon as it was enabled.
        for (const Ref<ParticleSystem>& part : effect->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
            part->playsOnEnable = false;
        }
    }
    GameObject& ball = AddModel(GameObject::Create("Ball"), "Projectile_Default");
    ball.SetActive(false);
    return {&shot, &ball.GetTransform(), &splash};
}

Transform& AddSloop() {
    auto& cruise = GameObject::Create("Sloop").AddComponent<GalleryCruise>();
    cruise.bearing = 187.0f;
    cruise.wind = Breeze;
    BuildWake(cruise.GetGameObject().CreateChild("Wake"), SloopLength, SloopHalfBeam);

    GameObject& hull = AddModel(cruise.GetGameObject().CreateChild("Ship"), "Ship_Player_Sloop");
    cruise.hull = &hull.GetTransform();
    cruise.hull->Require("Wreck").GetGameObject().SetActive(false);
    cruise.hull->Require("FlagMesh")
        .GetComponent<MeshRenderer>()
        ->overrides.SetTexture(Material::MainTextureId, Sprite("Factions/Player").GetTexture());
    cruise.hull->Require("Flag").SetLocalEulerAngles({0, -50, 0});
    for (int index = 0; index < BroadsideGuns; ++index) {
        // Both sides carry cannons, but only the right-hand ones are armed and given to the
        // cruise.
        MountCannon(hull, "Left", index);
        cruise.guns.push_back(Arm(MountCannon(hull, "Right", index)));
    }
    return cruise.GetTransform();
}

Camera& AddCamera(Transform& ship, const SeaLook& look) {
    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.backgroundColor = look.fogColor;
    camera.cullingMask = Corvane::Layers::OnScreen;
    // From 60 up and 35 back, the ship lies atan(60 / 35), about 59.7 degrees, below the
    // horizontal, so this pitch keeps it near the middle of the picture. Change it together with
    // followOffset.
    camera.GetTransform().SetLocalEulerAngles({59, 0, 0});
    auto& follow = camera.GetGameObject().AddComponent<CameraFollow>();
    follow.target = &ship;
    follow.followOffset = {0, 60, -35};
    return camera;
}

} // namespace

void AddGallerySea(std::string_view biome) {
    const SeaLook& look = PerRun<SeaCatalogue>().Look(biome);
    SeaSurface& sea = AddSea(look);
    AddSunlight(look);

    GameObject& land = GameObject::Create("Land");
    PlaceOnSite(PlaceLand(land, look.name + "Outpost", {9, 3}), 0, "Tavern");
    PlaceLand(land, look.name + "Rock", {-1, -79}, 40);
    PlaceLand(land, look.name + "Cay", {92, 10});
    PlaceLand(land, look.name + "Peak", {-20, 115});
    PlaceLand(land, look.name + "Reef", {-80, -10}, 80);

    // The right side of an assignment is evaluated first, so the sloop and its camera exist before
    // the wave camera is added.
    AddWaveCamera(sea).mainCamera = AddCamera(AddSloop(), look);
}

} // namespace Drive
