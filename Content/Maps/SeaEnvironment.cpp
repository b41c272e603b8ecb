/*
 * Builds the sea's camera and then the surroundings that depend on it: the wave camera needs its
 * Camera component, and the rain hangs on its object. The light of the sea's look, altered by the
 * map, becomes the environment's base parameters. The optional rain and climate each derive their
 * own variants from that base.
 */
#include "Content/Maps/SeaEnvironment.h"

#include "Content/Effects/WeatherEffects.h"
#include "Content/Maps/CameraCatalogue.h"
#include "Content/Maps/SeaMap.h"
#include "Content/Sea/SeaLook.h"
#include "Content/Sea/SeaSurface.h"
#include "Content/Sea/Seascape.h"
#include "Content/Sea/WaveCamera.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraFollow.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Camera/FixedWidthLens.h"
#include "Scripts/EnvironmentVisual/EnvironmentTimeEffectController.h"
#include "Scripts/EnvironmentVisual/EnvironmentZoneController.h"
#include "Scripts/EnvironmentVisual/SkyDome.h"
#include "Scripts/EnvironmentVisual/WaterWavesController.h"
#include "Scripts/EnvironmentVisual/WindToEffect.h"
#include "Scripts/Game/GlobalEnvironmentController.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Game/WorldLimitCircle.h"

namespace Content {

using namespace Engine;
using namespace Corvane;
using Corvane::Game::GlobalEnvironmentController;
using Corvane::Game::GlobalEnvironmentParameters;

namespace {

constexpr float NearClip = 5.0f;
constexpr float FollowDamping = 0.5f;

/// The light, with the changes that an entry makes to it.
GlobalEnvironmentParameters Changed(GlobalEnvironmentParameters light, const JsonReader& entry) {
    // The light came by value, so the caller's parameters stay untouched and one base can serve
    // several variants.
    entry.Read("sunOrient", light.sunOrient);
    entry.Read("sunColor", light.sunColor);
    entry.Read("fogColor", light.fogColor);
    entry.Read("shadowHardness", light.shadowHardness);
    entry.Read("fogMinDistance", light.fogMinDistance);
    entry.Read("fogScale", light.fogScale);
    return light;
}

GlobalEnvironmentController& AddLight(const SeaMap& map) {
    const SeaLook& look = map.Look();
    Sun& sun = AddSunlight(look);
    // Gets the address of the catalogue's own settings, not a copy, so the catalogue must stay
    // alive while the component uses it.
    sun.GetGameObject().AddComponent<SceneQualitySetup>().sceneAsset = &PerRun<CameraCatalogue>().quality;

    auto& environment = GameObject::Create("Environment").AddComponent<GlobalEnvironmentController>();
    environment.sunGO = sun;
    environment.isGameScene = true;
    // The braces fill the parameters by position, so their order has to follow the struct's. The
    // map's changes go on here, before AddRain and AddClimate copy the result as their default.
    environment.parameters = Changed(
        {look.sunOrient, look.light.color, look.fogColor, look.shadowHardness, look.fogMinDistance, look.fogScale},
        map.json["light"]);
    return environment;
}

void AddRain(GlobalEnvironmentController& environment, const JsonReader& entry, Transform& camera) {
    auto& showers = environment.GetGameObject().AddComponent<EnvironmentTimeEffectController>();
    showers.controller = environment;
    // The rain is a child of the camera's object, so it travels with the view, while the
    // controller that times it sits on the environment's object.
    showers.rainEffect = BuildRain(camera.GetGameObject().CreateChild("Rain"));
    showers.rainEffect->GetGameObject().AddComponent<WindToEffect>();
    showers.defultParameters = environment.parameters;
    // Starts from the base parameters and not from the sea's look, so what the map's own light
    // section changed carries over into the rain.
    showers.rainParameters = Changed(environment.parameters, entry["light"]);
    entry.Read("clearTime", showers.noRainTime);
    entry.Read("rainTime", showers.rainTime);
    entry.Read("transitionTime", showers.transitionTime);
}

void AddClimate(GlobalEnvironmentController& environment, const JsonReader& entry, Transform& player) {
    auto& zones = environment.GetGameObject().AddComponent<EnvironmentZoneController>();
    zones.controller = environment;
    zones.player = player;
    zones.zoneDistantStart = entry.Get<float>("start");
    zones.zoneDistantLength = entry.Get<float>("length");
    zones.defultParameters = environment.parameters;
    // North and south both start from the base, so neither picks up the other's changes.
    zones.northParameters = Changed(environment.parameters, entry["north"]);
    zones.southParameters = Changed(environment.parameters, entry["south"]);
}

} // namespace

CameraSystem::CameraController& AddSeaCamera() {
    const CameraCatalogue& tuning = PerRun<CameraCatalogue>();
    GameObject& object = GameObject::Create("Camera");
    // OffsetAt uses the same pitch; the two must agree for a followed target to stand in the
    // middle.
    object.GetTransform().SetLocalEulerAngles({tuning.pitch, 0.0f, 0.0f});
    auto& lens = object.AddComponent<Camera>();
    lens.nearClip = NearClip;
    lens.cullingMask = Layers::OnScreen;
    object.AddComponent<CameraSystem::FixedWidthLens>().horizontalFieldOfView = tuning.horizontalFieldOfView;
    object.AddComponent<AudioListener>();

    auto& follow = object.AddComponent<CameraFollow>();
    follow.followOffset = tuning.focus.focusOffset;
    follow.damping = FollowDamping;

    auto& director = object.AddComponent<CameraSystem::CameraController>();
    // The director points into the shared catalogue for its three configs, whereas the lens and
    // the follow offset above are copied once.
    director.playerFollowConfig = &tuning.follow;
    director.focusConfig = &tuning.focus;
    director.idleConfig = &tuning.idle;
    // The proxy is an object of its own and not a child of the camera, so moving the camera does
    // not drag it along.
    director.proxyTarget = GameObject::Create("CameraProxy").GetTransform();
    return director;
}

void AddSeaEnvironment(const SeaMap& map, Transform& camera, Transform& player) {
    // The camera passed in must already carry a Camera component, as the one from AddSeaCamera
    // does.
    AddWaveCamera(AddSea(map.Look())).mainCamera = camera.GetGameObject().GetComponent<Camera>();
    // Seen over the horizon when the camera tilts up: in the idle view, in the lessons, and on a tall screen.
    AddSky(GameObject::Create("Sky"), map.Look().sky).GetGameObject().AddComponent<SkyDome>();
    GameObject& limit = GameObject::Create("WorldLimit");
    AddWorldLimit(limit);
    limit.AddComponent<Corvane::Game::WorldLimitCircle>();

    // Must come before the weather, since both builders read environment.parameters and add their
    // controllers to this object. A map with both sections gets both controllers, with the same
    // default light.
    GlobalEnvironmentController& environment = AddLight(map);
    if (map.json.Has("rain")) {
        AddRain(environment, map.json["rain"], camera);
    }
    if (map.json.Has("climate")) {
        AddClimate(environment, map.json["climate"], player);
    }
}

} // namespace Content
