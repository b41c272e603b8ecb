#pragma once

#include <GLES3/gl3.h>

namespace Engine {

/// Owns one OpenGL object of the sort that these two functions make and delete.
template <auto Generate, auto Delete>
class GlHandle {
public:
    GlHandle() { Generate(1, &_name); }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    ~GlHandle() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlHandle<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlHandle<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlHandle<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlHandle<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlHandle<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace Engine
