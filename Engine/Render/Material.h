#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Render/RenderState.h"
#include "Engine/Render/ShaderValues.h"

#include <memory>
#include <string_view>

namespace Engine {

class Material;
class Shader;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with values for it. Materials are batched by what they hold, not by who they are: copies share a draw
/// call for as long as they differ only in the values that their shader declares `instanced`.
class Material final : public Object, public ShaderValues {
public:
    static constexpr ShaderProperty ColorId = "_Color";
    static constexpr ShaderProperty MainTextureId = "_MainTex";

    /// Begins as the shader's pragmas give it.
    RenderState state;

    /// A new one for Assets/Shaders/NAME.glsl. Throws DataError.
    static MaterialPtr Create(std::string_view shader);

    /// The one that models, and drawables without a material of their own, use for this shader.
    static MaterialPtr Shared(std::string_view shader);

    MaterialPtr Copy() const;
    const Shader& GetShader() const { return *_shader; }

    /// Whether its shader declares the value.
    bool HasProperty(ShaderProperty property) const;

private:
    explicit Material(std::shared_ptr<const Shader> shader);

    std::shared_ptr<const Shader> _shader;
};

} // namespace Engine
