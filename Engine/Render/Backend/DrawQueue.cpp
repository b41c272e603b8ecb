#include "Engine/Render/Backend/DrawQueue.h"

#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Texture.h"

#include <bit>
#include <cstring>

namespace Engine {

namespace {

constexpr int FadingQueue = RenderQueue::Transparent - 1;

/// A mesh that has faded further than this casts no shadow.
constexpr float LeastShadowAlpha = 0.5f;

/// In texels: finer detail than this is lost in a soft shadow, so it is not drawn. At twice this, the posts and rails
/// of a ship in port begin to throw visibly other shadows.
constexpr float ShadowDetail = 8.0f;

/// A mesh's coarser level is drawn where it strays from the mesh by at most this many pixels, or texels of the shadow
/// map. At a pixel, the thinnest spars, flags' poles and reef points of ships in battle begin to come and go.
constexpr float LevelPixels = 0.75f;
constexpr float LevelTexels = 2.0f;

/// The same for the ground, whose slopes and banks are broad: what moves is a hill's outline against the sea by a
/// pixel or two, which the eye does not follow.
constexpr float GroundLevelPixels = 2.25f;

/// Nearer than this, in units, a mesh is drawn whole.
constexpr float LeastLevelDepth = 1.0f;

/// Meshes are taken to be this much larger than they are, for what their shaders do to them.
constexpr Vector3 VertexSway{1.5f, 1.5f, 1.5f};

/// In a mesh's own units: a triangle whose plane passes no further than this from the eye is seen edge on, covers no
/// pixel whichever side the driver's rounding takes it to show, and is kept.
constexpr float EdgeOnDistance = 0.01f;

/// A mesh in columns with fewer triangles than this in a part keeps sharing its draw call with its copies: the far
/// sides that leaving them out would spare the driver cost it less than a call of their own.
constexpr uint32_t LeastTrianglesToFace = 2000;

void Mix(uint64_t& hash, uint64_t bits) {
    hash = (hash ^ bits) * 0x9E3779B97F4A7C15;
    hash ^= hash >> 32;
}

void Mix(uint64_t& hash, Vector4 value) {
    for (const uint64_t bits : std::bit_cast<std::array<uint64_t, 2>>(value)) {
        Mix(hash, bits);
    }
}

DrawQueue::Argument Resolve(const DrawStyle& style, ShaderProperty property) {
    if (style.texture != nullptr && property == Material::MainTextureId) {
        return {.texture = style.texture};
    }
    const std::array<const ShaderValues*, 4> sources{style.overrides, style.material, &ShaderValues::Global(),
                                                     &style.material->GetShader().Defaults()};
    for (const ShaderValues* source : sources) {
        if (const ShaderValues::Entry* entry = source != nullptr ? source->Find(property) : nullptr) {
            return {entry->value, entry->texture.get()};
        }
    }
    return {};
}

float OpacityOf(const DrawStyle& style) {
    const bool canFade = style.material->state.blend == Blend::Opaque && style.material->HasProperty(Material::ColorId);
    return canFade ? Resolve(style, Material::ColorId).value.w : 1.0f;
}

float LargestScale(const Matrix4& matrix) {
    return std::max({matrix.MultiplyVector(Vector3::Right).Magnitude(), matrix.MultiplyVector(Vector3::Up).Magnitude(),
                     matrix.MultiplyVector(Vector3::Forward).Magnitude(), Math::MinLength});
}

bool Mirrors(const Matrix4& matrix) {
    const Vector3 forward = Vector3::Cross(matrix.MultiplyVector(Vector3::Right), matrix.MultiplyVector(Vector3::Up));
    return Vector3::Dot(forward, matrix.MultiplyVector(Vector3::Forward)) < 0.0f;
}

/// Where a point of the world lies in the space of a transform that keeps straight lines straight.
Vector3 ToLocal(const Matrix4& localToWorld, Vector3 point) {
    const Vector3 x = localToWorld.MultiplyVector(Vector3::Right);
    const Vector3 y = localToWorld.MultiplyVector(Vector3::Up);
    const Vector3 z = localToWorld.MultiplyVector(Vector3::Forward);
    const Vector3 offset = point - localToWorld.MultiplyPoint(Vector3::Zero);
    const Vector3 yz = Vector3::Cross(y, z);
    const float volume = Vector3::Dot(x, yz);
    if (std::abs(volume) < Math::MinLength) {
        return Vector3::Zero;
    }
    return Vector3{Vector3::Dot(offset, yz), Vector3::Dot(x, Vector3::Cross(offset, z)),
                   Vector3::Dot(x, Vector3::Cross(y, offset))} /
           volume;
}

/// Joins the corners at these offsets from `first` into two triangles.
void WriteQuad(std::span<uint32_t> indices, uint32_t first, std::array<uint32_t, 4> round) {
    auto index = indices.begin();
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        *index++ = first + round[corner];
    }
}

} // namespace

void DrawQueue::Begin(Purpose purpose, const Viewpoint& view, const Matrix4& viewProjection) {
    _purpose = purpose;
    _view = view;
    _frustum = Frustum(viewProjection);
    _sortingOrder = 0;
    _pixelsPerUnit = 0.0f;
    _items.clear();
    _unsortedIndices.clear();
    _batches.clear();
    _arguments.clear();
    _instances.clear();
    _vertices.clear();
    _indices.clear();
}

void DrawQueue::SetPixelScale(float pixelsPerUnit, bool isOrthographic) {
    _pixelsPerUnit = std::max(pixelsPerUnit, 0.0f);
    _isOrthographic = isOrthographic;
}

float DrawQueue::AllowedError(const Bounds& bounds, const Matrix4& localToWorld, bool isGround) const {
    const float scale = LargestScale(localToWorld);
    if (_purpose == Purpose::Shadow) {
        return _shadowTexelSize * LevelTexels / scale;
    }
    if (_purpose == Purpose::Overlay || _pixelsPerUnit <= 0.0f) {
        return 0.0f;
    }
    const float pixels = isGround ? GroundLevelPixels : LevelPixels;
    if (_isOrthographic) {
        return pixels / (_pixelsPerUnit * scale);
    }
    // The depth of the box's nearest corner.
    const Vector3 extents = bounds.Size() * 0.5f;
    const Vector3 forward = _view.forward;
    const float reach =
        std::abs(forward.x) * extents.x + std::abs(forward.y) * extents.y + std::abs(forward.z) * extents.z;
    const float depth = Vector3::Dot(bounds.Center() - _view.position, forward) - reach;
    return depth < LeastLevelDepth ? 0.0f : pixels * depth / (_pixelsPerUnit * scale);
}

void DrawQueue::SetShadowReceivers(const Matrix4& cameraViewProjection, Vector3 lightDirection, float lowestReceiver) {
    _receivers = Frustum(cameraViewProjection);
    _light = lightDirection;
    _lowestReceiver = lowestReceiver;
}

bool DrawQueue::CanSee(const Bounds& bounds) const {
    if (_purpose == Purpose::Overlay) {
        return true;
    }
    if (!_frustum.Touches(bounds)) {
        return false;
    }
    if (_purpose != Purpose::Shadow || _light.y >= -Math::MinLength) {
        return true;
    }
    // The shadow falls from the box along the light, down to the lowest receiver: around all of that in the view.
    const float reach = std::max(bounds.max.y - _lowestReceiver, 0.0f) / -_light.y;
    Bounds shadow = bounds;
    shadow.Encapsulate(bounds.min + _light * reach);
    shadow.Encapsulate(bounds.max + _light * reach);
    return _receivers.Touches(shadow);
}

void DrawQueue::AddTriangles(const DrawStyle& style, std::span<const BatchVertex> vertices,
                             std::span<const uint32_t> indices) {
    const auto first = static_cast<uint32_t>(_vertices.size());
    const std::span<uint32_t> room = Reserve(style, vertices, indices.size());
    for (size_t index = 0; index < room.size(); ++index) {
        room[index] = first + indices[index];
    }
}

void DrawQueue::AddQuads(const DrawStyle& style, std::span<const BatchVertex> corners) {
    const auto first = static_cast<uint32_t>(_vertices.size());
    const std::span<uint32_t> room = Reserve(style, corners, corners.size() / 4 * 6);
    for (uint32_t quad = 0; quad * 6 < room.size(); ++quad) {
        WriteQuad(room.subspan(quad * 6), first + quad * 4, {0, 1, 2, 3});
    }
}

void DrawQueue::AddStrip(const DrawStyle& style, std::span<const BatchVertex> corners) {
    const auto first = static_cast<uint32_t>(_vertices.size());
    const std::span<uint32_t> room = Reserve(style, corners, (std::max<size_t>(corners.size() / 2, 1) - 1) * 6);
    for (uint32_t quad = 0; quad * 6 < room.size(); ++quad) {
        WriteQuad(room.subspan(quad * 6), first + quad * 2, {0, 2, 3, 1});
    }
}

std::span<uint32_t> DrawQueue::Reserve(const DrawStyle& style, std::span<const BatchVertex> vertices,
                                       size_t indexCount) {
    if (style.material == nullptr || vertices.empty() || indexCount == 0 || (style.clip && style.clip->IsEmpty())) {
        return {};
    }
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const BatchVertex& vertex : vertices) {
        bounds.Encapsulate(vertex.position);
    }
    if (!CanSee(bounds)) {
        return {};
    }

    Item item = MakeItem(style, nullptr, bounds.Center());
    item.batch.firstIndex = static_cast<uint32_t>(_unsortedIndices.size());
    item.batch.indexCount = static_cast<uint32_t>(indexCount);
    Enqueue(item);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _unsortedIndices.resize(_unsortedIndices.size() + indexCount);
    return std::span(_unsortedIndices).last(indexCount);
}

void DrawQueue::AddMesh(const DrawStyle& style, const Mesh& mesh, size_t part, const Matrix4& localToWorld) {
    const Bounds bounds = localToWorld.MultiplyBounds(mesh.GetBounds());
    if (style.material == nullptr || !CanSee({bounds.min - VertexSway, bounds.max + VertexSway})) {
        return;
    }
    const float opacity = OpacityOf(style);
    const bool castsShadow = style.material->state.writesDepth && opacity >= LeastShadowAlpha;
    if (opacity <= 0.0f || (_purpose == Purpose::Shadow && !castsShadow)) {
        return;
    }

    const Mesh& shown =
        mesh.Levels().empty() ? mesh : mesh.WithDetail(AllowedError(bounds, localToWorld, style.isGround));
    const Mesh& drawn = _purpose == Purpose::Shadow
                            ? shown.Coarse(_shadowTexelSize * ShadowDetail / LargestScale(localToWorld))
                            : shown;
    Item item = MakeItem(style, &drawn, bounds.Center());
    RenderState& state = item.batch.state;
    if (opacity < 1.0f && _purpose != Purpose::Shadow) {
        state.blend = Blend::Alpha;
        state.queue = std::max(state.queue, FadingQueue);
    }
    if (state.cull != Cull::None && Mirrors(localToWorld)) {
        state.cull = state.cull == Cull::Back ? Cull::Front : Cull::Back;
    }

    const auto& [a, b, c, d] = localToWorld.columns;
    item.instance.objectRows = {{{a.x, b.x, c.x, d.x}, {a.y, b.y, c.y, d.y}, {a.z, b.z, c.z, d.z}}};
    Mix(item.kind, drawn.Identity().Bits());
    Mix(item.kind, part);
    // The driver would shade every corner of the land's far sides only to leave them out; here they cost a test each.
    const Cull cull = style.material->state.cull;
    const bool isLarge = drawn.Parts().at(part).indexCount / 3 >= LeastTrianglesToFace;
    if (!drawn.Columns().empty() && isLarge && _purpose == Purpose::World && !_isOrthographic && cull != Cull::None) {
        AddFacingColumns(item, drawn, part, localToWorld, cull);
        return;
    }
    const auto enqueueRun = [&](Mesh::Part run) {
        if (run.indexCount > 0) {
            Item ofRun = item;
            ofRun.batch.firstIndex = run.firstIndex;
            ofRun.batch.indexCount = run.indexCount;
            // Copies of one mesh share a draw call only where they draw the same run of it.
            Mix(ofRun.kind, uint64_t{run.firstIndex} << 32 | run.indexCount);
            Enqueue(ofRun);
        }
    };
    if (drawn.Columns().empty()) {
        enqueueRun(drawn.Parts().at(part));
        return;
    }

    // Columns in view that follow one another are drawn together.
    Mesh::Part run{drawn.Parts().at(part).firstIndex, 0};
    for (const Mesh::Column& column : drawn.Columns()) {
        const Bounds seen = localToWorld.MultiplyBounds(column.bounds);
        const Mesh::Part& own = column.parts[part];
        if (own.indexCount == 0) {
            continue;
        }
        if (CanSee({seen.min - VertexSway, seen.max + VertexSway})) {
            run.indexCount = own.firstIndex + own.indexCount - run.firstIndex;
        } else {
            enqueueRun(run);
            run = {own.firstIndex + own.indexCount, 0};
        }
    }
    enqueueRun(run);
}

void DrawQueue::AddFacingColumns(Item& item, const Mesh& mesh, size_t part, const Matrix4& localToWorld, Cull cull) {
    // In the mesh's own space, so that a mirroring transform, which turns the faces and the culling round together,
    // needs nothing of its own.
    const Vector3 eye = ToLocal(localToWorld, _view.position);
    const float keptSide = cull == Cull::Back ? 1.0f : -1.0f;
    const uint32_t* const corners = mesh.Indices().data();
    const Vector4* const planes = mesh.FacePlanes().data();
    const auto first = static_cast<uint32_t>(_unsortedIndices.size());
    for (const Mesh::Column& column : mesh.Columns()) {
        const Mesh::Part& own = column.parts[part];
        const Bounds seen = localToWorld.MultiplyBounds(column.bounds);
        if (own.indexCount == 0 || !CanSee({seen.min - VertexSway, seen.max + VertexSway})) {
            continue;
        }
        const size_t start = _unsortedIndices.size();
        _unsortedIndices.resize(start + own.indexCount);
        uint32_t* kept = _unsortedIndices.data() + start;
        for (uint32_t corner = own.firstIndex; corner + 2 < own.firstIndex + own.indexCount; corner += 3) {
            const Vector4& plane = planes[corner / 3];
            const float eyeAbove = plane.x * eye.x + plane.y * eye.y + plane.z * eye.z - plane.w;
            if (eyeAbove * keptSide > -EdgeOnDistance) {
                kept = std::copy_n(corners + corner, 3, kept);
            }
        }
        _unsortedIndices.resize(static_cast<size_t>(kept - _unsortedIndices.data()));
    }
    const auto count = static_cast<uint32_t>(_unsortedIndices.size()) - first;
    if (count == 0) {
        return;
    }
    item.batch.hasOwnIndices = true;
    item.batch.firstIndex = first;
    item.batch.indexCount = count;
    // The triangles kept are this copy's own, so it shares its draw call with no other.
    for (const Vector4& row : item.instance.objectRows) {
        Mix(item.kind, row);
    }
    Enqueue(item);
}

DrawQueue::Item DrawQueue::MakeItem(const DrawStyle& style, const Mesh* mesh, Vector3 center) {
    Item item{.batch = {&style.material->GetShader(), style.material->state, style.clip, mesh},
              .sortingOrder = _sortingOrder,
              .depth = Vector3::Dot(center - _view.position, _view.forward)};
    if (_purpose == Purpose::Overlay) {
        item.batch.state.cull = Cull::None;
        item.batch.state.testsDepth = item.batch.state.writesDepth = false;
    }
    Mix(item.kind, item.batch.shader->Identity().Bits());
    ResolveArguments(style, item);
    return item;
}

void DrawQueue::ResolveArguments(const DrawStyle& style, Item& item) {
    item.batch.firstArgument = static_cast<uint32_t>(_arguments.size());
    for (const Shader::Parameter& parameter : item.batch.shader->Parameters()) {
        const Argument& argument = _arguments.emplace_back(Resolve(style, parameter.property));
        const bool isInstanced = parameter.instanceOffset >= 0;
        if (isInstanced) {
            std::memcpy(&item.instance.values[parameter.instanceOffset], &argument.value,
                        parameter.size * sizeof(float));
        }
        if (parameter.size == 0) {
            // Shadows are the same whatever the textures are.
            const bool matters = argument.texture != nullptr && _purpose != Purpose::Shadow;
            Mix(item.kind, matters ? argument.texture->Identity().Bits() : 0);
        } else if (!isInstanced || item.batch.mesh == nullptr) {
            Mix(item.look, argument.value);
        }
    }
}

void DrawQueue::Enqueue(Item& item) {
    const RenderState& state = item.batch.state;
    const Rect clip = item.batch.clip.value_or(Rect());
    Mix(item.look, Vector4{clip.x, clip.y, clip.width, clip.height});
    Mix(item.look, static_cast<uint64_t>(state.blend) << 8 | static_cast<uint64_t>(state.cull) << 2 |
                       uint64_t{state.testsDepth} << 1 | uint64_t{state.writesDepth});
    Mix(item.look, item.kind);
    _items.push_back(item);
}

void DrawQueue::Sort() {
    _sorted.clear();
    for (const Item& item : _items) {
        _sorted.push_back(&item);
    }
    if (_purpose == Purpose::Overlay) {
        return;
    }

    // Within a queue, things of one look stay together; blended ones go from back to front, and the rest the other way.
    std::ranges::sort(_sorted, {}, [](const Item* item) {
        const RenderState& state = item->batch.state;
        return std::tuple(state.queue, item->sortingOrder, item->batch.shader->Identity().Bits(), item->kind,
                          item->look, state.blend == Blend::Opaque ? item->depth : -item->depth, item);
    });
}

void DrawQueue::Finish() {
    Sort();
    const Item* previous = nullptr;
    for (const Item* item : _sorted) {
        const bool isInstanced = item->batch.mesh != nullptr && !item->batch.hasOwnIndices;
        const bool beginsBatch = previous == nullptr || previous->look != item->look;
        previous = item;
        if (beginsBatch) {
            Batch& batch = _batches.emplace_back(item->batch);
            batch.firstInstance = static_cast<uint32_t>(_instances.size());
            batch.firstIndex = isInstanced ? batch.firstIndex : static_cast<uint32_t>(_indices.size());
        } else if (isInstanced) {
            ++_batches.back().instanceCount;
        } else {
            _batches.back().indexCount += item->batch.indexCount;
        }

        if (beginsBatch || isInstanced) {
            _instances.push_back(item->instance);
        }
        if (!isInstanced) {
            const auto first = _unsortedIndices.begin() + item->batch.firstIndex;
            _indices.insert(_indices.end(), first, first + item->batch.indexCount);
        }
    }
}

} // namespace Engine
