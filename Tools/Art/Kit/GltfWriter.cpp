#include "Tools/Art/Kit/GltfWriter.h"

#include "Engine/Core/Enum.h"
#include "Tools/Art/Kit/Node.h"

#include <tiny_gltf.h>

#include <bit>
#include <fstream>

namespace Art {
namespace {

constexpr Vector3 ToRightHanded{-1, 1, 1};

/// The triangles of one material as the file stores them.
struct Primitive {
    std::vector<Vector3> positions;
    std::vector<std::array<int8_t, 4>> normals; ///< In 127ths, padded to four bytes as attributes must be.
    std::vector<Engine::Color32> colors;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;
};

/// In the bytes that the file stores. Rounding errors give the two triangles of a flat quad slightly different normals,
/// and storing them so also makes them one.
std::array<int8_t, 4> Packed(Vector3 normal) {
    const Vector3 steps = normal.Normalized() * 127.0f;
    const auto whole = [](float value) { return static_cast<int8_t>(Math::RoundToInt(value)); };
    return {whole(steps.x), whole(steps.y), whole(steps.z), 0};
}

Primitive Weld(const Mesh& mesh) {
    using Key = std::array<uint32_t, sizeof(Vertex) / sizeof(uint32_t)>;
    std::map<Key, uint32_t> known;
    Primitive primitive;
    for (const Triangle& triangle : mesh.triangles) {
        for (Vertex corner : triangle.corners) {
            const std::array<int8_t, 4> normal = Packed(corner.normal);
            corner.normal =
                Vector3{static_cast<float>(normal[0]), static_cast<float>(normal[1]), static_cast<float>(normal[2])};
            const auto [entry, isNew] = known.try_emplace(std::bit_cast<Key>(corner), known.size());
            if (isNew) {
                primitive.positions.push_back(corner.position);
                primitive.normals.push_back(normal);
                primitive.colors.push_back(Engine::Color32::From(corner.color));
                primitive.uvs.push_back(corner.uv);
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
        std::ofstream file(path, std::ios::binary);
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&_model, file, false, true) || !file.flush()) {
            throw std::runtime_error(fmt::format("{}: cannot be written", path));
        }
    }

private:
    int AddNode(const Node& source) {
        tinygltf::Node node;
        node.name = source.name;
        node.translation = {-source.position.x, source.position.y, source.position.z};
        node.rotation = {source.rotation.x, -source.rotation.y, -source.rotation.z, source.rotation.w};
        if (!source.mesh.IsEmpty()) {
            node.mesh = AddMesh(source.name, source.mesh.Scaled(ToRightHanded));
        }
        const int index = Append(_model.nodes, node);
        for (const Node& child : source.children) {
            const int childIndex = AddNode(child);
            _model.nodes[index].children.push_back(childIndex);
        }
        return index;
    }

    int AddMesh(const std::string& name, const Mesh& source) {
        tinygltf::Mesh mesh;
        mesh.name = name;
        for (const Material material : Engine::EnumValues<Material>) {
            const Mesh part = source.Filtered([material](const Triangle& face) { return face.material == material; });
            if (!part.IsEmpty()) {
                mesh.primitives.push_back(AddPrimitive(part, material));
            }
        }
        return Append(_model.meshes, mesh);
    }

    tinygltf::Primitive AddPrimitive(const Mesh& part, Material material) {
        const Primitive data = Weld(part);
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
        attributes["POSITION"] = AddAccessor(data.positions, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT);
        const auto [min, max] = part.GetBounds();
        _model.accessors.back().minValues = {min.x, min.y, min.z};
        _model.accessors.back().maxValues = {max.x, max.y, max.z};

        attributes["NORMAL"] = AddAccessor(data.normals, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_BYTE);
        _model.accessors.back().normalized = true;
        _model.bufferViews.back().byteStride = sizeof(data.normals.front());
        _model.extensionsUsed = _model.extensionsRequired = {"KHR_mesh_quantization"};
        attributes["COLOR_0"] = AddAccessor(data.colors, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
        _model.accessors.back().normalized = true;

        if (std::ranges::any_of(data.uvs, [](Vector2 uv) { return uv != Vector2::Zero; })) {
            attributes["TEXCOORD_0"] = AddAccessor(data.uvs, TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_FLOAT);
        }
        return primitive;
    }

    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int componentType) {
        std::vector<unsigned char>& bytes = _model.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteLength = values.size() * sizeof(T);
        // Each view starts on four bytes, as the attributes that follow two-byte indices must.
        bytes.resize((bytes.size() + 3) / 4 * 4);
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
