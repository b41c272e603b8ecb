/*
 * Turns a binary glTF asset, gzipped or not, into a tree of ModelNodes. ReadGltf unpacks and
 * parses it, ReadNode walks the nodes, ReadMesh and ReadLevel build meshes from what ReadTriangles
 * gathers, and Elements decodes the accessors beneath them. On the way the x axis is mirrored in
 * positions, normals, translations and rotations, and the winding of the triangles is swapped to
 * match; these must change together. Faults in the content are thrown where they are found, and
 * ReadGltf turns them into a DataError that names the asset.
 */
#include "Engine/Render/GltfReader.h"

#include "Engine/Core/AssetFiles.h"
#include "Engine/Core/DataError.h"
#include "Engine/Core/Gzip.h"

#include <tiny_gltf.h>

#include <cstring>

namespace Engine {

namespace {

// Stands in where a primitive names no material.
constexpr std::string_view DefaultShader = "Solid";
// Ends the recursion when nodes form a cycle. Top nodes have depth 0, so 65 levels are accepted.
constexpr int MaxNodeDepth = 64;

template <class T>
T ReadAs(const unsigned char* bytes) {
    // Copied rather than cast, as the bytes may not be aligned for T.
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

/// The elements of one accessor, checked to lie inside their buffer.
class Elements {
public:
    // An accessor without a buffer view holds -1 there, on which `at` throws, as it does for other
    // indices out of range.
    Elements(const tinygltf::Model& file, int accessor) : _accessor(file.accessors.at(accessor)) {
        const tinygltf::BufferView& view = file.bufferViews.at(_accessor.bufferView);
        const std::vector<unsigned char>& bytes = file.buffers.at(view.buffer).data;
        const size_t offset = view.byteOffset + _accessor.byteOffset;
        _stride = _accessor.ByteStride(view);
        _componentSize = tinygltf::GetComponentSizeInBytes(_accessor.componentType);
        // Vector has room for four, so the further components of a matrix are left unread.
        _components = std::min(tinygltf::GetNumComponentsInType(_accessor.type), 4);
        // The last element needs its own bytes but not a full stride: 3 elements of 12 bytes at a
        // stride of 16 take 2 * 16 + 12 = 44. An empty accessor is refused before Count() - 1
        // could wrap, and a count above the buffer's size before it reaches the multiplication.
        if (_stride <= 0 || Count() == 0 || Count() > bytes.size() ||
            offset + (Count() - 1) * _stride + _components * _componentSize > bytes.size()) {
            throw std::runtime_error(fmt::format("accessor {} does not lie inside its buffer", accessor));
        }
        _first = bytes.data() + offset;
        ReadRange();
    }

    size_t Count() const { return _accessor.count; }
    uint32_t Index(size_t element) const { return ReadWhole(Address(element)); }

    /// Whole numbers are taken as fractions of their range, signed ones from -1 to 1, and those of an accessor that
    /// gives an `origin` and an `extent` in its extras as that share of the extent beyond the origin. A missing w is 1.
    Vector4 Vector(size_t element) const {
        std::array<float, 4> values{0, 0, 0, 1};
        for (int component = 0; component < _components; ++component) {
            const unsigned char* bytes = Address(element) + component * _componentSize;
            // With an origin of 10 and an extent of 4, an unsigned byte of 51 reads as 10 + 4 * 51
            // / 255 = 10.8. The defaults, 0 and 1, leave the fraction as it is.
            values[component] = _origin[component] + _extent[component] * ReadFraction(bytes);
        }
        return {values[0], values[1], values[2], values[3]};
    }

private:
    void ReadRange() {
        if (!_accessor.extras.IsObject()) {
            return;
        }
        const tinygltf::Value& origin = _accessor.extras.Get("origin");
        const tinygltf::Value& extent = _accessor.extras.Get("extent");
        // Having neither is normal and keeps the defaults; one without the other goes on to the
        // error below.
        if (!origin.IsArray() && !extent.IsArray()) {
            return;
        }
        if (!origin.IsArray() || !extent.IsArray() || origin.ArrayLen() != static_cast<size_t>(_components) ||
            extent.ArrayLen() != static_cast<size_t>(_components)) {
            throw std::runtime_error("an accessor's origin and extent are not lists of one number for each component");
        }
        for (int component = 0; component < _components; ++component) {
            const tinygltf::Value& start = origin.Get(component);
            const tinygltf::Value& span = extent.Get(component);
            if (!start.IsNumber() || !span.IsNumber()) {
                throw std::runtime_error("an accessor's origin or extent holds something other than numbers");
            }
            _origin[component] = static_cast<float>(start.GetNumberAsDouble());
            _extent[component] = static_cast<float>(span.GetNumberAsDouble());
        }
    }

    const unsigned char* Address(size_t element) const {
        // Attributes are read for as many vertices as POSITION has, so a shorter one ends here. So
        // does an index count that is no multiple of three, because its last triangle reaches past
        // the end.
        if (element >= Count()) {
            throw std::runtime_error("the attributes of a mesh differ in length");
        }
        return _first + element * _stride;
    }

    float ReadFraction(const unsigned char* bytes) const {
        switch (_accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return ReadAs<float>(bytes);
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            // The signed range has one more step below zero: -128 / 127 is about -1.008 and is
            // raised to -1.
            return std::max(static_cast<float>(ReadAs<int8_t>(bytes)) / 127.0f, -1.0f);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return std::max(static_cast<float>(ReadAs<int16_t>(bytes)) / 32767.0f, -1.0f);
        default:
            return static_cast<float>(ReadWhole(bytes)) / (_componentSize == 1 ? 255.0f : 65535.0f);
        }
    }

    uint32_t ReadWhole(const unsigned char* bytes) const {
        // Told apart by size alone; this serves both the indices and the unsigned fractions.
        return _componentSize == 1 ? *bytes : _componentSize == 2 ? ReadAs<uint16_t>(bytes) : ReadAs<uint32_t>(bytes);
    }

    // Refers into the file, as _first does, so the model must outlive this object.
    const tinygltf::Accessor& _accessor;
    const unsigned char* _first = nullptr;
    int _stride = 0;
    int _componentSize = 0;
    int _components = 0;
    std::array<float, 4> _origin{};
    std::array<float, 4> _extent{1, 1, 1, 1};
};

// Drops w. Together with the swapped corners in ReadTriangles it takes glTF's right-handed space
// into a left-handed one.
Vector3 Mirror(Vector4 vector) {
    return {-vector.x, vector.y, vector.z};
}

// Fills in what the list lacks from `absent`, so a node that gives no scale gets 1 on each axis
// and one that gives no translation gets 0.
Vector4 VectorOr(const std::vector<double>& numbers, Vector4 absent) {
    const auto at = [&](size_t index, float otherwise) {
        return index < numbers.size() ? static_cast<float>(numbers[index]) : otherwise;
    };
    return {at(0, absent.x), at(1, absent.y), at(2, absent.z), at(3, absent.w)};
}

void AppendVertices(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                    std::vector<MeshVertex>& vertices) {
    const size_t first = vertices.size();
    // POSITION decides how many vertices are added, and `at` throws for a primitive without it.
    // The other attributes are optional and leave the defaults of MeshVertex where they are
    // missing.
    vertices.resize(first + Elements(file, primitive.attributes.at("POSITION")).Count());
    const auto read = [&](const char* attribute, auto store) {
        if (primitive.attributes.contains(attribute)) {
            const Elements elements(file, primitive.attributes.at(attribute));
            for (size_t index = first; index < vertices.size(); ++index) {
                store(vertices[index], elements.Vector(index - first));
            }
        }
    };
    read("POSITION", [](MeshVertex& vertex, Vector4 v) { vertex.position = Mirror(v); });
    // Normals stored in bytes are only nearly of unit length.
    read("NORMAL", [](MeshVertex& vertex, Vector4 v) { vertex.normal = Mirror(v).Normalized(); });
    // A colour of three components comes out opaque, since Vector fills a missing w with 1.
    read("COLOR_0", [](MeshVertex& vertex, Vector4 v) { vertex.color = Color32::From({v.x, v.y, v.z, v.w}); });
    read("TEXCOORD_0", [](MeshVertex& vertex, Vector4 v) { vertex.uv = {v.x, v.y}; });
}

/// The triangles of a file's mesh, in a part for each of its primitives, with the names of their materials.
struct Triangles {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Mesh::Part> parts;
    // Entry n belongs to parts[n]; ReadLevel and ReadMesh rely on this shared order.
    std::vector<std::string> shaders;
};

/// How many vertices and corners the primitives of a mesh have, as far as their accessors exist and their buffers
/// could hold them; the reading checks them.
std::pair<size_t, size_t> CountsOf(const tinygltf::Model& file, const tinygltf::Mesh& source) {
    size_t bytes = 0;
    for (const tinygltf::Buffer& buffer : file.buffers) {
        bytes += buffer.data.size();
    }
    // These counts are used before Elements has checked them. An accessor may claim billions of
    // elements, so each count is held to the bytes in all buffers, and one that does not exist
    // counts as 0 and is left for the reading to refuse.
    const auto count = [&](int accessor) {
        return accessor >= 0 && static_cast<size_t>(accessor) < file.accessors.size()
                   ? std::min(file.accessors[static_cast<size_t>(accessor)].count, bytes)
                   : size_t{0};
    };
    size_t vertices = 0;
    size_t corners = 0;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        const auto position = primitive.attributes.find("POSITION");
        vertices += position != primitive.attributes.end() ? count(position->second) : 0;
        corners += count(primitive.indices);
    }
    // Primitives may share accessors, so the sums are capped again. A sum cut short costs a later
    // growth of the vectors, not data.
    return {std::min(vertices, bytes), std::min(corners, bytes)};
}

Triangles ReadTriangles(const tinygltf::Model& file, const tinygltf::Mesh& source) {
    Triangles triangles;
    // The model cache keeps these for the whole run, so they take no more room than they hold.
    const auto [vertices, corners] = CountsOf(file, source);
    triangles.vertices.reserve(vertices);
    triangles.indices.reserve(corners);
    for (const tinygltf::Primitive& primitive : source.primitives) {
        // The loop below takes corners in threes through an index accessor, so strips, fans and
        // unindexed primitives are refused.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || primitive.indices < 0) {
            throw std::runtime_error(fmt::format("the mesh '{}' is not made of indexed triangles", source.name));
        }
        // The file counts indices from the primitive's own first vertex. After a primitive of 100
        // vertices, index 0 of the next becomes 100. This must be taken before AppendVertices
        // grows the list.
        const auto firstVertex = static_cast<uint32_t>(triangles.vertices.size());
        AppendVertices(file, primitive, triangles.vertices);

        // Mirroring turns the triangles inside out, and swapping two corners turns them back.
        const Elements corners(file, primitive.indices);
        triangles.parts.push_back(
            {static_cast<uint32_t>(triangles.indices.size()), static_cast<uint32_t>(corners.Count())});
        for (size_t first = 0; first < corners.Count(); first += 3) {
            // Corners 3, 4, 5 of the file are stored in the order 3, 5, 4.
            for (const size_t corner : {first, first + 2, first + 1}) {
                triangles.indices.push_back(firstVertex + corners.Index(corner));
            }
        }
        // The material's name is all that is kept of it; ReadMesh passes it to Material::Shared.
        triangles.shaders.emplace_back(primitive.material >= 0 ? file.materials.at(primitive.material).name
                                                               : DefaultShader);
    }
    return triangles;
}

/// A coarser level of a mesh, listed in its extras: its primitives are matched to the full mesh's parts by their
/// materials, and a part that it lacks is empty.
Mesh::Level ReadLevel(const tinygltf::Model& file, const tinygltf::Value& entry, const Triangles& full) {
    const tinygltf::Value& index = entry.Get("mesh");
    const tinygltf::Value& error = entry.Get("error");
    if (!index.IsInt() || !error.IsNumber() || index.GetNumberAsInt() < 0 ||
        static_cast<size_t>(index.GetNumberAsInt()) >= file.meshes.size()) {
        throw std::runtime_error("a mesh's level does not name a mesh of the file and its error");
    }
    // Levels listed by this mesh itself are not looked at, so levels do not nest.
    Triangles level = ReadTriangles(file, file.meshes[index.GetNumberAsInt()]);
    std::vector<uint32_t> indices;
    indices.reserve(level.indices.size());
    std::vector<Mesh::Part> parts;
    // Goes by the full mesh's order, so that part n means the same material at either level. If
    // the full mesh has A, B, C and the level has C with 6 indices, then A with 3, the result is A
    // at 0 with 3, B at 3 with 0, and C at 3 with 6. The vertices stay in place, so the indices
    // are copied unchanged.
    for (const std::string& shader : full.shaders) {
        const auto own = std::ranges::find(level.shaders, shader);
        const Mesh::Part run = own == level.shaders.end() ? Mesh::Part{} : level.parts[own - level.shaders.begin()];
        parts.push_back({static_cast<uint32_t>(indices.size()), run.indexCount});
        indices.insert(indices.end(), level.indices.begin() + run.firstIndex,
                       level.indices.begin() + run.firstIndex + run.indexCount);
    }
    return {Mesh::Create(std::move(level.vertices), std::move(indices), std::move(parts)),
            static_cast<float>(error.GetNumberAsDouble())};
}

void ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source, ModelNode& node) {
    Triangles triangles = ReadTriangles(file, source);
    std::vector<Mesh::Level> levels;
    if (source.extras.IsObject() && source.extras.Has("levels")) {
        const tinygltf::Value& entries = source.extras.Get("levels");
        if (!entries.IsArray()) {
            throw std::runtime_error(fmt::format("the levels of the mesh '{}' are not a list", source.name));
        }
        for (size_t entry = 0; entry < entries.ArrayLen(); ++entry) {
            levels.push_back(ReadLevel(file, entries.Get(static_cast<int>(entry)), triangles));
        }
    }
    // One for each part, in the same order. The levels need none of their own, as ReadLevel has
    // lined up their parts with these.
    for (const std::string& shader : triangles.shaders) {
        node.materials.push_back(Material::Shared(shader));
    }
    // Rethrown here because the mesh's name is no longer at hand where ReadGltf catches.
    try {
        node.mesh = Mesh::Create(std::move(triangles.vertices), std::move(triangles.indices),
                                 std::move(triangles.parts), std::move(levels));
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(fmt::format("the mesh '{}': {}", source.name, error.what()));
    }
}

ModelNode ReadNode(const tinygltf::Model& file, int index, int depth) {
    const tinygltf::Node& source = file.nodes.at(index);
    // A ModelNode keeps translation, rotation and scale apart, so a node given as a matrix is
    // refused rather than taken to pieces.
    if (!source.matrix.empty() || depth > MaxNodeDepth) {
        throw std::runtime_error(
            fmt::format("the node '{}' is placed by a matrix, or lies inside itself", source.name));
    }
    const Vector4 rotation = VectorOr(source.rotation, {0, 0, 0, 1});
    const Vector4 scale = VectorOr(source.scale, {1, 1, 1});
    // Mirroring x keeps a quaternion's x and w and negates y and z. A quarter turn about y, (0,
    // 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707) and so turns the other way, while a turn
    // about x stays as it is. Scale has no side and is taken over unchanged.
    ModelNode node{source.name,
                   Mirror(VectorOr(source.translation, {})),
                   {rotation.x, -rotation.y, -rotation.z, rotation.w},
                   {scale.x, scale.y, scale.z}};
    if (source.mesh >= 0) {
        ReadMesh(file, file.meshes.at(source.mesh), node);
    }
    // Takes a real boolean: a "ground" of 1 leaves the flag false.
    node.isGround = source.extras.IsObject() && source.extras.Has("ground") && source.extras.Get("ground").IsBool() &&
                    source.extras.Get("ground").Get<bool>();
    for (const int child : source.children) {
        node.children.push_back(ReadNode(file, child, depth + 1));
    }
    return node;
}

} // namespace

ModelNode ReadGltf(const std::string& asset) {
    // Outside the try, so an exception from the reading itself passes through unchanged.
    std::string bytes = AssetFiles::Read(asset);
    try {
        if (asset.ends_with(".gz")) {
            bytes = Gzip::Unpack(bytes);
        }
        tinygltf::Model file;
        std::string error;
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, nullptr,
                                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                                       static_cast<unsigned>(bytes.size()))) {
            throw std::runtime_error(error);
        }
        ModelNode root{asset};
        // A file that names no default scene holds -1 here and falls back to its first one. With
        // no scenes at all, `at` throws.
        for (const int top : file.scenes.at(std::max(file.defaultScene, 0)).nodes) {
            root.children.push_back(ReadNode(file, top, 0));
        }
        // A single top node is returned itself, under its own name. With none or several, the root
        // named after the asset holds them.
        return root.children.size() == 1 ? std::move(root.children.front()) : std::move(root);
    } catch (const std::exception& error) {
        throw DataError(fmt::format("{}: {}", asset, error.what()));
    }
}

} // namespace Engine
