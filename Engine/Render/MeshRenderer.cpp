/*
 * Submits each part of a mesh with its material, placed by the object's transform.
 */
#include "Engine/Render/MeshRenderer.h"

namespace Engine {

MeshRenderer::MeshRenderer(MeshPtr shownMesh, std::vector<MaterialPtr> partMaterials) : mesh(std::move(shownMesh)) {
    materials = std::move(partMaterials);
}

Bounds MeshRenderer::WorldBounds() const {
    return GetTransform().LocalToWorld().MultiplyBounds(mesh ? mesh->GetBounds() : Bounds());
}

void MeshRenderer::Submit(DrawList& list) {
    // Without materials, the index of the last one below would wrap around.
    if (!mesh || materials.empty() || GetTransform().WorldScale() == Vector3::Zero) {
        return;
    }
    const Matrix4 localToWorld = GetTransform().LocalToWorld();
    DrawStyle style = Style();
    style.isGround = isGround;
    for (size_t part = 0; part < mesh->Parts().size(); ++part) {
        // With three parts and two materials, parts 1 and 2 both use material 1.
        style.material = materials[std::min(part, materials.size() - 1)].get();
        list.AddMesh(style, *mesh, part, localToWorld);
    }
}

} // namespace Engine
