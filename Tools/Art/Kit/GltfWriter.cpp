#include "Tools/Art/Kit/GltfWriter.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Gzip.h"
#include "Tools/Art/Kit/Node.h"
#include "Tools/Art/Kit/Simplifier.h"

#include <tiny_gltf.h>

#include <bit>
#include <fstream>
#include <sstream>

namespace Art {
namespace {

constexpr Vector3 ToRightHanded{-1, 1, 1};

/// How far, in metres, the surfaces of a mesh's coarser levels may stray, about twice as far at each step. The game
/// draws each where that is at most a pixel.
constexpr std::array LevelErrors{0.03f, 0.06f, 0.1f, 0.15f, 0.25f, 0.5f, 1.0f, 2.0f, 4.0f};

/// Smaller meshes draw quickly enough as they are; their levels would cost more memory than they save time.
constexpr size_t LeastTrianglesForLevels = 1000;

/// A level is made only where it has at most this share of the triangles of the level before it, so that all of a
/// mesh's levels together hold about as many as the mesh. The islands, whose files are most of the models' bytes, keep
/// fewer: they are seen from afar, where the coarsest ones are drawn.
constexpr float LevelKeptShare = 0.65f;
constexpr float LargeMeshLevelKeptShare = 0.5f;
constexpr size_t LargeMeshTriangles = 4000;

/// The coarsest step of texture coordinates that may go into 16 bits: a texel of a large texture.
constexpr float MaxTextureStep = 1.0f / 4096.0f;

/// A stored coordinate is a whole fraction of its range in 16 bits; the reader turns it back into `origin` plus the
/// fraction of `extent`. Over a port's 300 m that is a step of 5 mm, and half the bytes of a float.
struct Range {
    Vector3 origin;
    Vector3 extent;

    static Range Of(Vector3 min, Vector3 max) { return {min, Vector3::Max(max - min, Vector3::One * 1e-6f)}; }

    std::array<uint16_t, 3> Packed(Vector3 value) const {
        const auto whole = [](float offset, float span) {
            return static_cast<uint16_t>(Math::RoundToInt(Math::Clamp01(offset / span) * UINT16_MAX));
        };
        return {whole(value.x - origin.x, extent.x), whole(value.y - origin.y, extent.y),
                whole(value.z - origin.z, extent.z)};
    }
};

/// The triangles of one material as the file stores them: every attribute packed tight, as the game's reader takes
/// them at any alignment.
struct Primitive {
    std::vector<std::array<uint16_t, 3>> positions;
    std::vector<Vector3> exactPositions;
    std::vector<std::array<int8_t, 3>> normals; ///< In 127ths.
    std::vector<Engine::Color32> colors;
    std::vector<std::array<uint16_t, 2>> uvs;
    std::vector<Vector2> exactUvs;
    std::vector<uint32_t> indices;
};

/// In the bytes that the file stores. Rounding errors give the two triangles of a flat quad slightly different normals,
/// and storing them so also makes them one.
std::array<int8_t, 3> Packed(Vector3 normal) {
    const Vector3 steps = normal.Normalized() * 127.0f;
    const auto whole = [](float value) { return static_cast<int8_t>(Math::RoundToInt(value)); };
    return {whole(steps.x), whole(steps.y), whole(steps.z)};
}

/// Corners that store the same bytes become one. Without a range, positions or texture coordinates are kept exact.
Primitive Weld(const Mesh& mesh, const std::optional<Range>& positions, const std::optional<Range>& uvs) {
    struct Corner {
        std::array<uint16_t, 3> position;
        Vector3 exactPosition;
        std::array<int8_t, 3> normal;
        std::array<uint8_t, 4> color;
        std::array<uint16_t, 2> uv;
        Vector2 exactUv;
        auto Key() const {
            return std::tuple(position, std::bit_cast<std::array<uint32_t, 3>>(exactPosition), normal, color, uv,
                              std::bit_cast<uint64_t>(exactUv));
        }
        bool operator<(const Corner& other) const { return Key() < other.Key(); }
    };
    std::map<Corner, uint32_t> known;
    Primitive primitive;
    for (const Triangle& triangle : mesh.triangles) {
        for (const Vertex& vertex : triangle.corners) {
            const Engine::Color32 color = Engine::Color32::From(vertex.color);
            const std::array<uint16_t, 3> uv =
                uvs ? uvs->Packed({vertex.uv.x, vertex.uv.y, 0}) : std::array<uint16_t, 3>{};
            const Corner corner{positions ? positions->Packed(vertex.position) : std::array<uint16_t, 3>{},
                                positions ? Vector3::Zero : vertex.position,
                                Packed(vertex.normal),
                                {color.r, color.g, color.b, color.a},
                                {uv[0], uv[1]},
                                uvs ? Vector2::Zero : vertex.uv};
            const auto [entry, isNew] = known.try_emplace(corner, static_cast<uint32_t>(known.size()));
            if (isNew) {
                primitive.positions.push_back(corner.position);
                primitive.exactPositions.push_back(corner.exactPosition);
                primitive.normals.push_back(corner.normal);
                primitive.colors.push_back(color);
                primitive.uvs.push_back(corner.uv);
                primitive.exactUvs.push_back(corner.exactUv);
            }
            primitive.indices.push_back(entry->second);
        }
    }
    return primitive;
}

template <class T>
int Append(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

class Document {
public:
    explicit Document(const Node& root) {
        _model.asset.version = "2.0";
        _model.asset.generator = "corvane-art";
        _model.buffers.emplace_back();
        tinygltf::Scene scene;
        scene.nodes.push_back(AddNode(root));
        _model.defaultScene = Append(_model.scenes, scene);
    }

    void Save(const std::string& path) {
        std::ostringstream bytes;
        std::ofstream file(path, std::ios::binary);
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&_model, bytes, false, true) ||
            !(file << Engine::Gzip::Pack(bytes.str())) || !file.flush()) {
            throw std::runtime_error(fmt::format("{}: cannot be written", path));
        }
    }

private:
    /// What lies below a collider shapes the physics, which should not move by a rounding.
    int AddNode(const Node& source, bool isCollider = false) {
        isCollider = isCollider || source.name.starts_with("Collider");
        tinygltf::Node node;
        node.name = source.name;
        node.translation = {-source.position.x, source.position.y, source.position.z};
        node.rotation = {source.rotation.x, -source.rotation.y, -source.rotation.z, source.rotation.w};
        if (!source.mesh.IsEmpty()) {
            node.mesh = AddMesh(source.name, source.mesh.Scaled(ToRightHanded), isCollider);
        }
        if (source.isGround) {
            node.extras = tinygltf::Value(tinygltf::Value::Object{{"ground", tinygltf::Value(true)}});
        }
        const int index = Append(_model.nodes, node);
        for (const Node& child : source.children) {
            const int childIndex = AddNode(child, isCollider);
            _model.nodes[index].children.push_back(childIndex);
        }
        return index;
    }

    /// Drawn meshes also carry their coarser levels, as meshes that no node shows, listed in the mesh's extras with
    /// how far each strays from it.
    int AddMesh(const std::string& name, const Mesh& source, bool isExact) {
        // One range for all of a mesh's parts and levels, so that the corners where two materials meet stay together.
        const auto [min, max] = source.GetBounds();
        const std::optional<Range> positions = isExact ? std::nullopt : std::optional(Range::Of(min, max));
        tinygltf::Mesh mesh = MeshOf(name, source, positions);
        if (!isExact && source.triangles.size() >= LeastTrianglesForLevels) {
            const float keptShare =
                source.triangles.size() >= LargeMeshTriangles ? LargeMeshLevelKeptShare : LevelKeptShare;
            tinygltf::Value::Array levels;
            for (const DetailLevel& level : SimplifiedLevels(source, LevelErrors, keptShare)) {
                const int index = Append(_model.meshes, MeshOf(name, level.mesh, positions));
                levels.emplace_back(tinygltf::Value::Object{{"mesh", tinygltf::Value(index)},
                                                            {"error", tinygltf::Value(double{level.error})}});
            }
            if (!levels.empty()) {
                mesh.extras = tinygltf::Value(tinygltf::Value::Object{{"levels", tinygltf::Value(std::move(levels))}});
            }
        }
        return Append(_model.meshes, mesh);
    }

    tinygltf::Mesh MeshOf(const std::string& name, const Mesh& source, const std::optional<Range>& positions) {
        tinygltf::Mesh mesh;
        mesh.name = name;
        for (const Material material : Engine::EnumValues<Material>) {
            const Mesh part = source.Filtered([material](const Triangle& face) { return face.material == material; });
            if (!part.IsEmpty()) {
                mesh.primitives.push_back(AddPrimitive(part, material, positions));
            }
        }
        return mesh;
    }

    tinygltf::Primitive AddPrimitive(const Mesh& part, Material material, const std::optional<Range>& positions) {
        const auto flat = [](Vector2 uv) { return Vector3{uv.x, uv.y, 0}; };
        Bounds uvBounds{flat(part.triangles[0].corners[0].uv), flat(part.triangles[0].corners[0].uv)};
        for (const Triangle& face : part.triangles) {
            for (const Vertex& corner : face.corners) {
                uvBounds.Encapsulate(flat(corner.uv));
            }
        }
        // Coordinates that carry more than a place on a texture, as the sails' way to their furled roll does, would
        // lose it in 16 bits.
        const Range uvRange = Range::Of(uvBounds.min, uvBounds.max);
        const bool packsUvs = std::max(uvRange.extent.x, uvRange.extent.y) / UINT16_MAX <= MaxTextureStep;
        const Primitive data = Weld(part, positions, packsUvs ? std::optional(uvRange) : std::nullopt);
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = FindOrAddMaterial(material);
        // Most parts have few enough corners for indices of two bytes.
        if (data.positions.size() <= std::numeric_limits<uint16_t>::max()) {
            const std::vector<uint16_t> shortIndices(data.indices.begin(), data.indices.end());
            primitive.indices = AddAccessor(shortIndices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        } else {
            primitive.indices = AddAccessor(data.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        }

        auto& attributes = primitive.attributes;
        if (positions) {
            attributes["POSITION"] =
                AddAccessor(data.positions, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
            SetRange(*positions);
        } else {
            attributes["POSITION"] =
                AddAccessor(data.exactPositions, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT);
        }
        attributes["NORMAL"] = AddAccessor(data.normals, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_BYTE);
        _model.accessors.back().normalized = true;
        _model.extensionsUsed = _model.extensionsRequired = {"KHR_mesh_quantization"};
        if (std::ranges::all_of(data.colors, [](Engine::Color32 color) { return color.a == UINT8_MAX; })) {
            std::vector<std::array<uint8_t, 3>> opaque;
            for (const Engine::Color32 color : data.colors) {
                opaque.push_back({color.r, color.g, color.b});
            }
            attributes["COLOR_0"] = AddAccessor(opaque, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
        } else {
            attributes["COLOR_0"] = AddAccessor(data.colors, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
        }
        _model.accessors.back().normalized = true;

        if (uvBounds.min == Vector3::Zero && uvBounds.max == Vector3::Zero) {
            // None needed.
        } else if (packsUvs) {
            attributes["TEXCOORD_0"] =
                AddAccessor(data.uvs, TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
            SetRange(uvRange);
        } else {
            attributes["TEXCOORD_0"] = AddAccessor(data.exactUvs, TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_FLOAT);
        }
        return primitive;
    }

    /// On the last accessor: what its fractions span.
    void SetRange(const Range& range) {
        tinygltf::Accessor& accessor = _model.accessors.back();
        accessor.normalized = true;
        const auto list = [&accessor](Vector3 value) {
            tinygltf::Value::Array numbers{tinygltf::Value(double{value.x}), tinygltf::Value(double{value.y})};
            if (accessor.type == TINYGLTF_TYPE_VEC3) {
                numbers.emplace_back(double{value.z});
            }
            return tinygltf::Value(std::move(numbers));
        };
        accessor.extras =
            tinygltf::Value(tinygltf::Value::Object{{"origin", list(range.origin)}, {"extent", list(range.extent)}});
    }

    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int componentType) {
        std::vector<unsigned char>& bytes = _model.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteLength = values.size() * sizeof(T);
        view.byteOffset = bytes.size();
        view.target =
            type == TINYGLTF_TYPE_SCALAR ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER;
        const auto* first = reinterpret_cast<const unsigned char*>(values.data());
        bytes.insert(bytes.end(), first, first + view.byteLength);

        tinygltf::Accessor accessor;
        accessor.bufferView = Append(_model.bufferViews, view);
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = values.size();
        return Append(_model.accessors, accessor);
    }

    int FindOrAddMaterial(Material kind) {
        if (!_materials.contains(kind)) {
            tinygltf::Material material;
            material.name = Engine::EnumName(kind);
            material.doubleSided = kind == Material::Sail || kind == Material::Flag;
            material.pbrMetallicRoughness.metallicFactor = 0.0;
            _materials[kind] = Append(_model.materials, material);
        }
        return _materials[kind];
    }

    tinygltf::Model _model;
    std::map<Material, int> _materials;
};

} // namespace

void WriteGltf(const Node& root, const std::string& path) {
    Document(root).Save(path);
}

} // namespace Art
