#pragma once

#include "Engine/Core/Quaternion.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"

#include <string>

namespace Engine {

class GameObject;

/// A named part of a model, placed relative to its parent. One without a mesh is a marker.
struct ModelNode {
    std::string name;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One;
    MeshPtr mesh;
    std::vector<MaterialPtr> materials; ///< For each part of the mesh, the shared material of that shader name.
    std::vector<ModelNode> children;
    bool isGround = false; ///< Land seen from afar, which may be drawn coarser (MeshRenderer::isGround).

    /// Whether its name begins with "Collider": its mesh, and those below it, are shapes for physics and never drawn.
    bool IsCollider() const { return name.starts_with("Collider"); }

    /// The first of this name anywhere below, depth first. Find answers null, and Require throws, when there is none.
    const ModelNode* Find(std::string_view nodeName) const;
    const ModelNode& Require(std::string_view nodeName) const;

    /// Gives the object this node's mesh, and a child object for each node below it, colliders left out. Given a
    /// width, each of their meshes that is wider than that is drawn in columns of it that are culled one by one
    /// (Mesh::InColumns).
    void AddTo(GameObject& object, float columnWidth = 0.0f) const;

    /// The same on a new child, which takes this node's name and place.
    GameObject& Instantiate(GameObject& parent, float columnWidth = 0.0f) const;

    /// Around all that AddTo would draw, in this node's own space.
    Bounds GetBounds() const;
};

/// The tree of nodes in a glTF file, turned into the engine's left-handed space.
class Model {
public:
    /// The root node of Models/NAME.glb.gz, read once for each run. Throws DataError.
    static const ModelNode& Load(std::string_view name);
    static bool Exists(std::string_view name);
};

} // namespace Engine
