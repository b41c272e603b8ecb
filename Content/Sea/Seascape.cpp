#include "Content/Sea/Seascape.h"

#include "Content/Sea/SeaCatalogue.h"
#include "Content/Sea/SeaSurface.h"
#include "Content/Sea/Shoreline.h"
#include "Engine/Physics/ConvexCollider.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Template.h"

namespace Content {

using namespace Engine;

namespace {

/// Land is drawn in columns of this width, so that the parts of an island out of view cost nothing. Narrower ones
/// would cull more finely, but the view's edge would cut a part into more draw calls.
constexpr float LandColumnWidth = 24.0f;

void AddColliders(GameObject& land, const ModelNode& model) {
    for (const ModelNode& node : model.children) {
        if (node.IsCollider()) {
            land.CreateChild(node.name).AddComponent<ConvexCollider>().points = node.mesh->Points();
        }
    }
}

/// A strip with u along it and v across, which WorldLimit.glsl bends into a circle. Its size keeps it from being
/// culled.
MeshPtr WorldLimitStrip() {
    return Mesh::CreatePlane({4000, 4000}, {256, 1});
}

} // namespace

SeaSurface& AddSea(const SeaLook& look) {
    auto& sea = GameObject::Create("Sea").AddComponent<SeaSurface>();
    sea.SetMaterial(look.water);
    return sea;
}

Sun& AddSunlight(const SeaLook& look) {
    ShaderValues& global = ShaderValues::Global();
    global.SetColor("_FogColor", look.fogColor);
    global.SetFloat("_FogMinDistance", look.fogMinDistance);
    global.SetFloat("_FogScale", look.fogScale);

    auto& sun = GameObject::Create("Sun").AddComponent<Sun>();
    sun.GetTransform().SetLocalEulerAngles(look.sunOrient);
    sun.light = look.light;
    sun.shadowStrength = look.shadowHardness;
    return sun;
}

MeshRenderer& AddSky(GameObject& object, const MaterialPtr& sky) {
    // A sheet that Sky.glsl bends into a dome about the camera. Its size keeps it from being culled.
    auto& dome = object.AddComponent<MeshRenderer>(Mesh::CreatePlane({4000, 4000}, {64, 24}), std::vector{sky});
    dome.castsShadows = false;
    return dome;
}

MeshRenderer& AddWorldLimit(GameObject& object) {
    return object.AddComponent<MeshRenderer>(WorldLimitStrip(), std::vector{Material::Shared("WorldLimit")});
}

MeshRenderer& AddSwirl(GameObject& object, float radius) {
    return object.AddComponent<MeshRenderer>(Mesh::CreatePlane(Vector2::One * (2.0f * radius)),
                                             std::vector{PerRun<SeaCatalogue>().swirl});
}

void AddWaterline(GameObject& object, Vector2 hullSize) {
    object.AddComponent<MeshRenderer>(Mesh::CreatePlane(hullSize * 2.0f),
                                      std::vector{PerRun<SeaCatalogue>().waterline});
}

void AddScenery(GameObject& object, std::string_view model) {
    const ModelNode& root = Model::Load(model);
    root.AddTo(object, LandColumnWidth);
    if (root.mesh != nullptr) {
        object.AddComponent<Shoreline>().mesh = root.mesh;
    }
}

GameObject& PlaceLand(GameObject& parent, std::string_view model, Vector2 position, float yaw) {
    GameObject& land = parent.CreateChild(std::string(model));
    land.GetTransform().SetLocalPosition(Vector3::FromXZ(position));
    land.GetTransform().SetLocalEulerAngles({0, yaw, 0});
    AddScenery(land, model);
    AddColliders(land, Model::Load(model));
    return land;
}

GameObject& PlaceOnSite(GameObject& island, int site, std::string_view model) {
    const Transform& marker = island.GetTransform().Require(fmt::format("Site_{}", site));
    return PlaceLand(island, model, marker.LocalPosition().XZ(), marker.LocalEulerAngles().y);
}

} // namespace Content
