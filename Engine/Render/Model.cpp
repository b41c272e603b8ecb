/*
 * Loads models as trees of nodes and turns them into game objects. AddTo and Instantiate call each
 * other down the tree, one filling an object and the other making a child for each node, and both
 * drawing and bounds skip collider nodes with everything below them.
 */
#include "Engine/Render/Model.h"

#include "Engine/Core/AssetFiles.h"
#include "Engine/Core/DataError.h"
#include "Engine/Render/AssetCache.h"
#include "Engine/Render/GltfReader.h"
#include "Engine/Render/MeshRenderer.h"

namespace Engine {

namespace {

std::string AssetOf(std::string_view name) {
    return fmt::format("Models/{}.glb.gz", name);
}

void GrowBounds(const ModelNode& node, const Matrix4& toRoot, std::optional<Bounds>& bounds) {
    if (node.mesh) {
        // The box is turned into the root's space before it is merged, and the first one found
        // starts the bounds, so the origin is not included by accident.
        const Bounds own = toRoot.MultiplyBounds(node.mesh->GetBounds());
        bounds = bounds.value_or(own);
        bounds->Encapsulate(own);
    }
    for (const ModelNode& child : node.children) {
        if (!child.IsCollider()) {
            GrowBounds(child, toRoot * Matrix4::TRS(child.position, child.rotation, child.scale), bounds);
        }
    }
}

} // namespace

const ModelNode* ModelNode::Find(std::string_view nodeName) const {
    for (const ModelNode& child : children) {
        // Tests a child, then everything below it, before its next sibling; the node itself is not
        // tested.
        if (const ModelNode* found = child.name == nodeName ? &child : child.Find(nodeName)) {
            return found;
        }
    }
    return nullptr;
}

const ModelNode& ModelNode::Require(std::string_view nodeName) const {
    const ModelNode* found = Find(nodeName);
    if (found == nullptr) {
        throw DataError(fmt::format("The model '{}' has no node named '{}'", name, nodeName));
    }
    return *found;
}

void ModelNode::AddTo(GameObject& object, float columnWidth) const {
    if (mesh) {
        const Vector3 size = mesh->GetBounds().Size();
        // Only the extent on the ground counts, so a tall, narrow mesh stays whole. A width of 0
        // turns columns off.
        const bool isWide = columnWidth > 0.0f && std::max(size.x, size.z) > columnWidth;
        object.AddComponent<MeshRenderer>(isWide ? mesh->InColumns(columnWidth) : mesh, materials).isGround = isGround;
    }
    for (const ModelNode& child : children) {
        if (!child.IsCollider()) {
            child.Instantiate(object, columnWidth);
        }
    }
}

GameObject& ModelNode::Instantiate(GameObject& parent, float columnWidth) const {
    GameObject& object = parent.CreateChild(name);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
    AddTo(object, columnWidth);
    return object;
}

Bounds ModelNode::GetBounds() const {
    std::optional<Bounds> bounds;
    // Starts from identity, so this node's own position, rotation and scale are left out.
    GrowBounds(*this, Matrix4(), bounds);
    return bounds.value_or(Bounds());
}

const ModelNode& Model::Load(std::string_view name) {
    return AssetCache<ModelNode>::Get(name, [name] { return ReadGltf(AssetOf(name)); });
}

bool Model::Exists(std::string_view name) {
    return AssetFiles::Exists(AssetOf(name));
}

} // namespace Engine
