/*
 * Builds the framebuffers that passes draw into and shaders later read from. A RenderTarget is
 * used in order: BindForWorld, drawing, Resolve, then sampling or Read. With several samples the
 * world goes to a separate framebuffer, which Resolve copies into the picture; otherwise both are
 * the same and Resolve only binds it. ShadowMap holds depths alone.
 */
#include "Engine/Render/Backend/RenderTarget.h"

namespace Engine {

namespace {

int SupportedSamples(int wanted) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Zero stands for no separate sampled buffer, and a wish for 1 gives that too. Asking for 8
    // where the driver allows 4 gives 4.
    return wanted > 1 ? std::min(wanted, most) : 0;
}

// Attaches to the framebuffer that is bound, so the caller binds the right one first. Zero samples
// give ordinary storage.
void Attach(GLuint buffer, GLenum attachment, GLenum format, Vector2Int size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void RequireCompleteFramebuffer(Vector2Int size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics driver cannot draw into {} x {} pixels", size.x, size.y));
    }
}

} // namespace

RenderTarget::RenderTarget(Vector2Int size, int samples) : _size(size), _samples(SupportedSamples(samples)) {
    _picture.Store(size, nullptr, {});
    glBindFramebuffer(GL_FRAMEBUFFER, _pictureFrame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Name(), 0);
    if (_samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, _sampledFrame);
        Attach(_sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, _samples);
    }
    // Goes to the framebuffer bound last: the sampled one if there is one, else the picture's. Its
    // sample count must equal the colour's, or the framebuffer is incomplete.
    Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, _samples);
    RequireCompleteFramebuffer(size);
}

void RenderTarget::BindForWorld() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 0 ? _sampledFrame : _pictureFrame);
    // The viewport is not part of a framebuffer, so each bind has to set it again.
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::Resolve() const {
    if (_samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampledFrame);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _pictureFrame);
        // Resolving samples needs equal rectangles and matching formats, which is why both colour
        // buffers are GL_RGBA8 of the same size.
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _pictureFrame);
    glViewport(0, 0, _size.x, _size.y);
}

Picture RenderTarget::Read() const {
    Picture picture(_size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _pictureFrame);
    // Rows arrive from the bottom up. Four bytes to a pixel suit GL's default row alignment, so no
    // padding comes between them.
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    return picture;
}

ShadowMap::ShadowMap(int size) : _size(size) {
    glBindTexture(GL_TEXTURE_2D, _depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling answers how a given depth compares with the stored one, and linear filtering then
    // blends those answers, softening the shadow's edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    // No colour is attached, as only depths are wanted.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
    RequireCompleteFramebuffer({size, size});
}

void ShadowMap::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    glViewport(0, 0, _size, _size);
}

} // namespace Engine
