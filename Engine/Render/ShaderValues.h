#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Render/ShaderProperty.h"

#include <memory>
#include <vector>

namespace Engine {

class Texture;

/// Named values for shaders. A shader takes each from the first that has it: the drawable's overrides, the material,
/// the global values, its own default. A value that is not set reads as zero.
class ShaderValues {
public:
    struct Entry {
        ShaderProperty property;
        Vector4 value;
        std::shared_ptr<Texture> texture;
    };

    /// The values that every shader sees.
    static ShaderValues& Global();

    void SetFloat(ShaderProperty property, float value) { SetVector(property, Vector4{value}); }
    void SetColor(ShaderProperty property, Color c) { SetVector(property, Vector4{c.r, c.g, c.b, c.a}); }
    void SetVector(ShaderProperty property, Vector4 value) { FindOrAdd(property).value = value; }
    void SetVector3(ShaderProperty property, Vector3 v) { SetVector(property, Vector4{v.x, v.y, v.z}); }
    void SetTexture(ShaderProperty property, std::shared_ptr<Texture> texture);

    float GetFloat(ShaderProperty property) const { return GetVector(property).x; }
    Color GetColor(ShaderProperty property) const;
    Vector4 GetVector(ShaderProperty property) const;
    std::shared_ptr<Texture> GetTexture(ShaderProperty property) const;

    void Remove(ShaderProperty property);
    void Clear() { _entries.clear(); }

    /// Null when it is not set here.
    const Entry* Find(ShaderProperty property) const;

protected:
    /// What the getters answer for values that are not set.
    const ShaderValues* _defaults = nullptr;

private:
    Entry& FindOrAdd(ShaderProperty property);

    std::vector<Entry> _entries;
};

} // namespace Engine
