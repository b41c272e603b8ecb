/*
 * Renders an icon for each row of the weapon and ship tables into two subfolders of the given
 * folder. For each table, Bake builds a studio with its own sun, camera and baker, has a callback
 * fill it with models, and then runs the baker. Pose fits each model to the camera's square, so
 * the camera settings and Pose must change together.
 */
#include "Engine/Core/CsvTable.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/HiddenContext.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sun.h"
#include "Engine/Scene/Clock.h"
#include "Engine/Scene/Runtime.h"
#include "Scripts/DevTools/IconBaker.h"

using namespace Engine;

namespace {

constexpr int WeaponPixels = 256;
constexpr int ShipPixels = 192;
// At 256 pixels this leaves a margin of about 8 pixels on each side, at 192 about 6.
constexpr float Extent = 0.94f; ///< Of the picture that a model fills; the rest is for its outline.
constexpr float CameraDistance = 5.0f;

/// Turns a model, and then scales and moves it to fill the camera's square from -1 to 1.
void Pose(GameObject& model, float yaw, float pitch) {
    Transform& transform = model.GetTransform();
    // The right-hand factor applies first: the model turns about its own upright axis and is then
    // tilted towards the camera.
    transform.SetRotation(Quaternion::Euler(-pitch, 0.0f, 0.0f) * Quaternion::Euler(0.0f, yaw, 0.0f));
    // Starts inside out, so that the first vertex sets both corners. The vertices are measured
    // after the turn, because the outline seen by the camera depends on it.
    Bounds bounds{Vector3::One * Math::Infinity, Vector3::One * -Math::Infinity};
    for (const Ref<MeshRenderer>& part : model.GetComponentsInChildren<MeshRenderer>()) {
        for (const MeshVertex& vertex : part->mesh->Vertices()) {
            bounds.Encapsulate(part->GetTransform().TransformPoint(vertex.position));
        }
    }
    // The larger half-size decides, which keeps the proportions. With x from 1 to 5 and y from 0
    // to 2 the scale is 0.94 / 2 = 0.47, and the move by -3 * 0.47 puts x at -0.94 to 0.94. This
    // relies on the model starting unscaled at the origin.
    const float scale = Extent / std::max(bounds.Extents().x, bounds.Extents().y);
    transform.SetLocalScale(Vector3::One * scale);
    transform.SetPosition(bounds.Center() * -scale);
}

void AddWeapons(GameObject& holder) {
    for (const CsvRow& weapon : CsvTable::Load("Tables/Weapons.csv")) {
        GameObject& model = holder.CreateChild(weapon.Get<std::string>("weapon"));
        Model::Load(fmt::format("Cannon_{}_Detailed", model.Name())).AddTo(model);
        Transform& cradle = model.GetTransform().Require("Cradle");
        // Only a cradle without a rotation of its own is raised, and this must come before Pose,
        // which measures the final shape.
        if (cradle.LocalRotation() == Quaternion::Identity) {
            cradle.Rotate({-16.0f, 0.0f, 0.0f}); // A raised barrel fills a square better.
        }
        Pose(model, 128.0f, 20.0f);
    }
}

void AddShips(GameObject& holder) {
    for (const CsvRow& ship : CsvTable::Load("Tables/Ships.csv")) {
        GameObject& model = holder.CreateChild(ship.Get<std::string>("id"));
        Model::Load(fmt::format("Ship_{}_{}", ship.Get<std::string>("family"), ship.Get<std::string>("class")))
            .AddTo(model);
        Transform& nodes = model.GetTransform();
        // Both parts are switched off before the model is measured and baked.
        nodes.Require("Wreck").GetGameObject().SetActive(false);
        nodes.Require("Flag").GetGameObject().SetActive(false);
        Pose(model, 128.0f, 14.0f);
    }
}

void Bake(Renderer& renderer, const std::string& folder, int pixels, float outlineWidth,
          void (*addModels)(GameObject&)) {
    GameObject& studio = GameObject::Create("Studio");
    studio.CreateChild("Sun").AddComponent<Sun>().GetTransform().SetEulerAngles({35.0f, 25.0f, 0.0f});

    auto& baker = studio.AddComponent<IconBaker>();
    baker.cam = studio.CreateChild("Camera").AddComponent<Camera>();
    baker.cam->isOrthographic = true;
    // Half the height of the view, which gives the square from -1 to 1 that Pose fills.
    baker.cam->orthographicSize = 1.0f;
    baker.cam->drawsShadows = false;
    baker.cam->GetTransform().SetPosition(Vector3::Back * CameraDistance);
    baker.rt = Texture::CreateTarget({pixels, pixels}, /*isAntiAliased=*/true);
    // Created anew for each studio, since the outline width differs between weapons and ships.
    baker.outlineMats = {Material::Create("IconOutline")};
    baker.outlineMats.front()->SetFloat("_Width", outlineWidth);
    baker.basicMats = {Material::Shared("IconPaint")};
    baker.disableLODs = false;
    baker.pathToSave = folder;

    GameObject& models = studio.CreateChild("Models");
    addModels(models);
    baker.objectsHolder = models.GetTransform();
    baker.BakeIcons(renderer);
    // Takes this studio's sun and models out of the scene before the next Bake sets up its own in
    // the same place.
    studio.SetActive(false);
}

} // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        fmt::print(stderr, "Bakes the pictures of all weapons and ships.\nUsage: corvane-icons Assets/Icons\n");
        return EXIT_FAILURE;
    }
    try {
        const std::string folder = arguments[1];
        // The order matters: locals are destroyed in reverse, so the context outlives the renderer
        // and the clock outlives the runtime.
        const HiddenContext context;
        Renderer renderer;
        VirtualClock clock;
        const Runtime runtime(clock, /*seed=*/1);
        Bake(renderer, folder + "/Cannons/", WeaponPixels, 0.035f, AddWeapons);
        Bake(renderer, folder + "/Ships/", ShipPixels, 0.012f, AddShips);
        return EXIT_SUCCESS;
    } catch (...) {
        fmt::print(stderr, "corvane-icons: {}\n", MessageOf(std::current_exception()));
        return EXIT_FAILURE;
    }
}
