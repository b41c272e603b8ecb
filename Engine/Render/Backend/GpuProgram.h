#pragma once

#include "Engine/Render/Shader.h"

#include <GLES3/gl3.h>

#include <unordered_map>

namespace Engine {

/// A shader compiled for one pass. One that does not compile logs why, once, and is not valid.
class GpuProgram {
public:
    static constexpr GLuint ViewBlockBinding = 0;
    static constexpr GLint ShadowMapUnit = 0;

    /// A shader's own textures take the units from this one on, in the order of its parameters.
    static constexpr GLint FirstTextureUnit = 1;

    GpuProgram(const Shader& shader, Shader::Pass pass, Shader::Variant variant = 0);
    GpuProgram(const GpuProgram&) = delete;
    ~GpuProgram() { glDeleteProgram(_program); }

    bool IsValid() const { return _isValid; }
    void Use() const { glUseProgram(_program); }

    /// -1 for a parameter that is instanced, or that this pass does not read.
    GLint LocationOf(size_t parameter) const { return _locations[parameter]; }

private:
    void FindUniforms(const Shader& shader);

    GLuint _program = glCreateProgram();
    std::vector<GLint> _locations;
    bool _isValid = false;
};

/// A shader's programs for one pass, each variant compiled when it is first drawn: one that is never needed, such as
/// the rainy sea's in dry weather, costs nothing.
class GpuVariants {
public:
    explicit GpuVariants(Shader::Pass pass) : _pass(pass) {}

    const GpuProgram& Get(const Shader& shader, Shader::Variant variant) {
        return _programs.try_emplace(variant, shader, _pass, variant).first->second;
    }

private:
    Shader::Pass _pass;
    std::unordered_map<Shader::Variant, GpuProgram> _programs;
};

} // namespace Engine
