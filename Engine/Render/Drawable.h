#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The base of every renderer in the world: meshes, sprites, lines, trails, particles, text. It shows while it is
/// enabled and active, to the cameras whose mask holds its object's layer.
class Drawable : public Component {
public:
    /// Shared with whoever else holds them. A mesh has one for each part; the others use only the first.
    std::vector<MaterialPtr> materials;

    /// Values for this drawable alone, which win over its materials'.
    ShaderValues overrides;

    /// Within one queue, lower ones are drawn first.
    int sortingOrder = 0;

    /// The first material, or null.
    MaterialPtr GetMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterial(MaterialPtr material);

    /// Replaces the first material by a copy of its own, and answers that.
    MaterialPtr MakeMaterialUnique();

    /// All that show now, in no particular order.
    static std::span<Drawable* const> Shown();

    /// Called for each camera that draws it. It must not change the simulation.
    virtual void Submit(DrawList& list) = 0;

    /// If so, it is also submitted for the sun.
    virtual bool CastsShadows() const { return false; }

protected:
    Drawable() = default;
    explicit Drawable(std::string_view defaultShader) : materials{Material::Shared(defaultShader)} {}

    /// A class that overrides these calls them.
    void OnEnable() override;
    void OnDisable() override;

    /// The first material with the overrides.
    DrawStyle Style(const Texture* texture = nullptr) const;

private:
    int _slot = -1; ///< In the list of those shown.
};

} // namespace Engine
