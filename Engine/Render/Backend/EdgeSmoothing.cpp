/*
 * Draws one triangle over the bound framebuffer while sampling a finished target's picture.
 * Blending, culling, depth and scissor tests go off first, since earlier draws may have left them
 * on.
 */
#include "Engine/Render/Backend/EdgeSmoothing.h"

namespace Engine {

EdgeSmoothing::EdgeSmoothing()
    : _shader(Shader::Load("Screen/EdgeSmoothing")), _program(*_shader, Shader::Pass::Color) {}

void EdgeSmoothing::Draw(const RenderTarget& source) const {
    _program.Use();
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0 + GpuProgram::FirstTextureUnit);
    glBindTexture(GL_TEXTURE_2D, source.TextureName());
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace Engine
