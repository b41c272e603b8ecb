/*
 * Plays a queue into the bound framebuffer. Paint uploads the view block, the instances and any
 * loose triangles once, then each batch chooses its program, sets its arguments, state and clip,
 * and makes one instanced draw. Programs, meshes, textures and targets are made on first use, in
 * caches that BeginFrame rids of entries whose source is gone.
 */
#include "Engine/Render/Backend/Painter.h"

#include "Engine/Render/Mesh.h"

namespace Engine {

namespace {

void Switch(GLenum feature, bool isOn) {
    (isOn ? glEnable : glDisable)(feature);
}

void ApplyState(const RenderState& state) {
    // Alpha adds up as coverage, so a picture drawn on a clear background is rightly premultiplied.
    const bool isAdditive = state.blend == Blend::Additive;
    Switch(GL_BLEND, state.blend != Blend::Opaque);
    // Half-opaque white over a clear background gives 0.5 in the colours and 0.5 in alpha, which
    // is premultiplied. Additive blending leaves the alpha beneath as it was.
    glBlendFuncSeparate(state.blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                        isAdditive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, isAdditive ? GL_ZERO : GL_ONE,
                        isAdditive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, state.cull != Cull::None);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    // GL writes no depths while the test is off, so a batch that only writes them needs it on,
    // with GL_ALWAYS letting everything pass.
    Switch(GL_DEPTH_TEST, state.testsDepth || state.writesDepth);
    glDepthFunc(state.testsDepth ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.writesDepth);
}

void ApplyClip(const std::optional<Rect>& clip) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (clip) {
        // Limits the clip before rounding, so that huge or infinite edges still fit an int.
        constexpr Rect AnyScreen{0.0f, 0.0f, 32768.0f, 32768.0f};
        const Rect area = clip->Intersection(AnyScreen);
        // Edges are rounded, not the width, so neighbouring clips meet without gap or overlap:
        // from 0.4 to 1.6 becomes 0 to 2, and a clip starting at 1.6 starts at 2. GL rejects
        // negative sizes, hence the floor of 0.
        const int left = Math::RoundToInt(area.x);
        const int bottom = Math::RoundToInt(area.y);
        glScissor(left, bottom, std::max(Math::RoundToInt(area.Max().x) - left, 0),
                  std::max(Math::RoundToInt(area.Max().y) - bottom, 0));
    }
}

} // namespace

Painter::Painter(int samples) : _samples(samples) {
    // Clockwise triangles face front, which is what ApplyState's culling goes by.
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

void Painter::BeginFrame() {
    _stats = {};
    // References obtained from these caches, such as TargetOf's, end here if their source is gone.
    _colorPrograms.DropOrphans();
    _shadowPrograms.DropOrphans();
    _meshes.DropOrphans();
    _textures.DropOrphans();
    _targets.DropOrphans();
}

void Painter::Clear(std::optional<Color> color) {
    if (color) {
        // Premultiplied, to match what blending leaves: red at half alpha clears to (0.5, 0, 0,
        // 0.5).
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    }
    // glClear obeys the depth mask, and the last batch may have turned it off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Painter::Paint(const DrawQueue& queue, const ViewUniforms& view) {
    if (queue.Batches().empty()) {
        return;
    }
    glBindBufferBase(GL_UNIFORM_BUFFER, GpuProgram::ViewBlockBinding, _view);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(view), &view, GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // Must come before Upload, which binds another buffer to GL_ARRAY_BUFFER.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(queue.Instances().size_bytes()), queue.Instances().data(),
                 GL_STREAM_DRAW);
    if (!queue.Indices().empty()) {
        _looseTriangles.Upload(queue.Vertices(), queue.Indices());
    }

    for (const DrawQueue::Batch& batch : queue.Batches()) {
        // A batch that throws is logged and passed over, and the rest are still drawn.
        try {
            PaintBatch(queue, batch);
        } catch (...) {
            Log::Exception(fmt::format("drawing with the shader {}", batch.shader->Name()));
        }
    }
    // Clearing and blitting obey the scissor too, so the last batch's clip must not outlast the
    // queue.
    ApplyClip(std::nullopt);
}

void Painter::PaintBatch(const DrawQueue& queue, const DrawQueue::Batch& batch) {
    const Shader& shader = *batch.shader;
    // Runs on to the end of the queue's arguments; the batch's own come first, one for each shader
    // parameter in order.
    const std::span<const DrawQueue::Argument> arguments = queue.Arguments().subspan(batch.firstArgument);
    GpuVariants& programs = queue.GetPurpose() == DrawQueue::Purpose::Shadow
                                ? _shadowPrograms.Get(shader, Shader::Pass::Shadow)
                                : _colorPrograms.Get(shader, Shader::Pass::Color);
    const GpuProgram& program = programs.Get(shader, VariantFor(shader, arguments));
    if (!program.IsValid()) {
        return;
    }
    program.Use();
    SetArguments(program, shader, arguments);
    ApplyState(batch.state);
    ApplyClip(batch.clip);

    // Making a mesh's geometry uploads it at once, while loose triangles were uploaded by Paint.
    const GpuGeometry& geometry = batch.mesh != nullptr ? _meshes.Get(*batch.mesh, *batch.mesh) : _looseTriangles;
    geometry.Bind(_instances, batch.firstInstance);
    if (batch.hasOwnIndices) {
        _looseTriangles.BindIndices();
    }
    glDrawElementsInstanced(
        GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
        // An offset into the bound index buffer, in the place of a pointer.
        reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)), // NOLINT(performance-no-int-to-ptr)
        static_cast<GLsizei>(batch.instanceCount));
    // The mesh's vertex array would otherwise keep the loose indices, and its next ordinary draw
    // would read them.
    if (batch.hasOwnIndices) {
        geometry.BindIndices();
    }
    ++_stats.drawCalls;
    // For example, 36 indices drawn for 10 instances count as 120 triangles.
    const auto triangles = static_cast<int>(batch.indexCount / 3 * batch.instanceCount);
    _stats.triangles += triangles;
    _softwareDriver.NoteDrawn(triangles);
}

Shader::Variant Painter::VariantFor(const Shader& shader, std::span<const DrawQueue::Argument> arguments) {
    Shader::Variant variant = 0;
    for (size_t bit = 0; bit < shader.Specialized().size(); ++bit) {
        // A bit is set where the specialised parameter's value is zero. Values of 1, 0 and 0 give
        // binary 110, so variant 6; variant 0 has them all non-zero.
        if (arguments[shader.Specialized()[bit]].value.x == 0.0f) {
            variant |= 1u << bit;
        }
    }
    return variant;
}

void Painter::SetArguments(const GpuProgram& program, const Shader& shader,
                           std::span<const DrawQueue::Argument> arguments) {
    // Indexed by size less one, so sizes run from 1 to 4; size 0 marks a texture.
    constexpr std::array SettersBySize{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    GLenum unit = GL_TEXTURE0 + GpuProgram::FirstTextureUnit;
    for (size_t index = 0; index < shader.Parameters().size(); ++index) {
        const GLint location = program.LocationOf(index);
        const int size = shader.Parameters()[index].size;
        if (location >= 0 && size > 0) {
            SettersBySize[size - 1](location, 1, &arguments[index].value.x);
        } else if (location >= 0) {
            // Advances only for textures that the program reads, exactly as FindUniforms numbered
            // them.
            glActiveTexture(unit++);
            BindTexture(arguments[index].texture != nullptr ? *arguments[index].texture : *_white);
        }
    }
}

// Binds to the active unit, so the caller selects that first.
void Painter::BindTexture(const Texture& texture) {
    if (texture.IsTarget()) {
        // One that no camera has drawn into yet reads as black.
        const RenderTarget* target = _targets.Find(texture);
        glBindTexture(GL_TEXTURE_2D, target != nullptr ? target->TextureName() : 0);
    } else {
        _textures.Get(texture).Bind(texture);
    }
}

RenderTarget& Painter::TargetOf(const Texture& texture) {
    // Size and samples count only when the target is first made; later calls return the same one.
    return _targets.Get(texture, texture.Size(), texture.IsAntiAliased() ? _samples : 1);
}

} // namespace Engine
