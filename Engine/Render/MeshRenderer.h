#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Mesh.h"

namespace Engine {

/// Draws a mesh at its object's place. Parts beyond the last material use that one.
class MeshRenderer final : public Drawable {
public:
    MeshPtr mesh;
    bool castsShadows = true; ///< Materials that do not write depth never do.

    MeshRenderer() = default;
    MeshRenderer(MeshPtr shownMesh, std::vector<MaterialPtr> partMaterials);

    Bounds WorldBounds() const;
    void Submit(DrawList& list) override;
    bool CastsShadows() const override { return castsShadows; }
};

} // namespace Engine
