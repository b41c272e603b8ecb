/*
 * Renders every child of objectsHolder on its own and saves one PNG per model. BakeIcons hides all
 * the models, then hands them one at a time to Bake, which switches off the parts IsLeftOut picks,
 * outlines and repaints the others except cloth, and has Render capture the result. The outlines
 * are destroyed afterwards, but switched-off parts and replaced materials stay that way.
 */
#include "Scripts/DevTools/IconBaker.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Renderer.h"
#include "Scripts/EnvironmentVisual/DetailLevelSwitcher.h"

#include <map>

using namespace Engine;

namespace {

/// Cloth has no thickness to put a shell around.
bool IsCloth(const MeshRenderer& part) {
    // The match is on the exact object name, so a renamed sail would get an outline and the basic
    // materials.
    const std::string& name = part.GetGameObject().Name();
    return name == "Sails" || name == "FlagMesh";
}

} // namespace

void IconBaker::BakeIcons(Renderer& renderer) const {
    Log::Info("BakeIcons");
    const std::vector<Transform*> models = objectsHolder->Children();
    const auto showAll = [&](bool isShown) {
        for (const Transform* model : models) {
            model->GetGameObject().SetActive(isShown);
        }
    };
    showAll(false);
    for (const Transform* model : models) {
        Bake(model->GetGameObject(), renderer);
    }
    showAll(true);
}

void IconBaker::Bake(GameObject& model, Renderer& renderer) const {
    model.SetActive(true);
    std::vector<GameObject*> outlines;
    for (const Ref<MeshRenderer>& part : model.GetComponentsInChildren<MeshRenderer>()) {
        if (IsLeftOut(*part)) {
            part->GetGameObject().SetActive(false);
        } else if (!IsCloth(*part)) {
            outlines.push_back(&AddOutline(model, *part));
            Repaint(*part);
        }
    }

    Render(pathToSave + model.Name() + ".png", renderer);

    for (GameObject* outline : outlines) {
        outline->SetActive(false);
        outline->Destroy();
    }
    model.SetActive(false);
}

bool IconBaker::IsLeftOut(const MeshRenderer& part) const {
    const auto switcher = part.GetComponent<Corvane::DetailLevelSwitcher>();
    // With disableLODs on, a part that has no DetailLevelSwitcher is left out too, not just one
    // whose isDetailMesh is false.
    return disableLODs && !(switcher && switcher->isDetailMesh);
}

GameObject& IconBaker::AddOutline(GameObject& model, const MeshRenderer& part) const {
    GameObject& outline = model.CreateChild(model.Name() + part.GetGameObject().Name() + "_outline");
    outline.GetTransform().SetPositionAndRotation(part.GetTransform().Position(), part.GetTransform().Rotation());
    outline.AddComponent<MeshRenderer>(CreateMeshWithAveragedNormals(*part.mesh), outlineMats);
    return outline;
}

void IconBaker::Repaint(MeshRenderer& part) const {
    // The texture has to be read first: once materials is replaced, the part's own material can no
    // longer be reached through it.
    const TexturePtr texture = part.GetMaterial()->GetTexture(Material::MainTextureId);
    part.materials = basicMats;
    part.MakeMaterialUnique()->SetTexture(Material::MainTextureId, texture);
}

// Sums the normals of all vertices at one position, then gives each of them the normalized sum. At
// a cube's corner (1,0,0), (0,1,0) and (0,0,1) add up to (1,1,1), so all three vertices get about
// (0.58, 0.58, 0.58). Positions must be exactly equal to be grouped; indices and parts still fit
// because the vertex order is kept.
MeshPtr IconBaker::CreateMeshWithAveragedNormals(const Mesh& source) {
    const auto placeOf = [](const MeshVertex& vertex) {
        return std::array{vertex.position.x, vertex.position.y, vertex.position.z};
    };
    std::map<std::array<float, 3>, Vector3> sums;
    for (const MeshVertex& vertex : source.Vertices()) {
        sums[placeOf(vertex)] += vertex.normal;
    }
    std::vector<MeshVertex> vertices = source.Vertices();
    for (MeshVertex& vertex : vertices) {
        vertex.normal = sums[placeOf(vertex)].Normalized();
    }
    return Mesh::Create(std::move(vertices), source.Indices(), source.Parts());
}

void IconBaker::Render(const std::string& path, Renderer& renderer) const {
    // The destructor detaches rt from the camera even when saving throws, so a failed write does
    // not leave the camera bound to it.
    struct Target {
        Camera& camera;
        ~Target() { camera.targetTexture = nullptr; }
    };
    const Target target{*cam};
    cam->targetTexture = rt;
    cam->backgroundColor = Color::Clear;
    renderer.Capture(*cam).SavePng(path);
    Log::Info("Saved PNG: " + path);
}
