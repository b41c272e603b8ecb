#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Mesh.h"

namespace Engine {

/// Draws a mesh at its object's place. Parts beyond the last material use that one.
class MeshRenderer final : public Drawable {
public:
    MeshPtr mesh;
    bool castsShadows = true; ///< Materials that do not write depth never do.
    /// Land seen from afar: its coarser levels may stray further than those of thin things, such as rigging or palms,
    /// before the eye tells.
    bool isGround = false;

    MeshRenderer() = default;
    MeshRenderer(MeshPtr shownMesh, std::vector<MaterialPtr> partMaterials);

    Bounds WorldBounds() const;
    void Submit(DrawList& list) override;
    bool CastsShadows() const override { return castsShadows; }
};

} // namespace Engine
