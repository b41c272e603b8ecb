/*
 * Compiles and links a shader's two stages for one pass, then looks up its uniforms and fixes
 * their texture units once. Compiler messages are gathered along the way but logged only if
 * linking fails. Painter later walks the parameters in the same order, so both sides must count
 * texture units alike.
 */
#include "Engine/Render/Backend/GpuProgram.h"

namespace Engine {

namespace {

template <class Getter>
std::string InfoLogOf(GLuint object, Getter get) {
    // Messages beyond 4095 characters are cut off; the last place is for the terminating zero.
    std::array<char, 4096> text{};
    get(object, text.size(), nullptr, text.data());
    return text.data();
}

/// Answers the compiler's messages.
std::string Attach(GLuint program, GLenum type, const std::string& source) {
    const GLuint stage = glCreateShader(type);
    const char* const text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    std::string messages = InfoLogOf(stage, glGetShaderInfoLog);
    glDeleteShader(stage); // The program keeps it alive.
    return messages;
}

std::string NumberedFiles(const Shader& shader) {
    std::string list;
    for (size_t number = 0; number < shader.Files().size(); ++number) {
        list += fmt::format("{}{} is {}", number > 0 ? ", " : "", number, shader.Files()[number]);
    }
    return list;
}

} // namespace

GpuProgram::GpuProgram(const Shader& shader, Shader::Pass pass, Shader::Variant variant) {
    std::string messages = Attach(_program, GL_VERTEX_SHADER, shader.Source(Shader::Stage::Vertex, pass, variant));
    messages += Attach(_program, GL_FRAGMENT_SHADER, shader.Source(Shader::Stage::Fragment, pass, variant));
    glLinkProgram(_program);
    GLint isLinked = GL_FALSE;
    // A stage that failed to compile also makes linking fail, so this one check covers both
    // stages.
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    _isValid = isLinked == GL_TRUE;
    if (_isValid) {
        FindUniforms(shader);
    } else {
        Log::Error(fmt::format("Shaders/{}.glsl does not compile for the {} pass{} ({}):\n{}{}", shader.Name(), pass,
                               variant != 0 ? fmt::format(" with variant {}", variant) : "", NumberedFiles(shader),
                               messages, InfoLogOf(_program, glGetProgramInfoLog)));
    }
}

void GpuProgram::FindUniforms(const Shader& shader) {
    // glUniform1i writes to the program in use, so this must come before the units are set.
    Use();
    if (const GLuint block = glGetUniformBlockIndex(_program, "View"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(_program, block, ViewBlockBinding);
    }
    glUniform1i(glGetUniformLocation(_program, "_ShadowMap"), ShadowMapUnit);

    GLint unit = FirstTextureUnit;
    // Each parameter gets an entry, even -1, to keep indices in step with the shader's list. Units
    // advance only for textures this pass reads: of three textures with the second unread, the
    // first gets unit 1 and the third unit 2.
    for (const Shader::Parameter& parameter : shader.Parameters()) {
        const GLint location = _locations.emplace_back(glGetUniformLocation(_program, parameter.name.c_str()));
        if (parameter.size == 0 && location >= 0) {
            glUniform1i(location, unit++);
        }
    }
}

} // namespace Engine
