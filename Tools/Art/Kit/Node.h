#pragma once

#include "Tools/Art/Kit/Mesh.h"

#include <list>
#include <string>

namespace Art {

/// A named part of a model, placed relative to its parent. The game finds parts by name; one without a mesh is a
/// marker. A whole model is its root node, whose name is also the file's.
struct Node {
    std::string name;
    Mesh mesh;
    Vector3 position;
    Quaternion rotation;
    std::list<Node> children;
    /// Land seen from afar, whose coarser levels may stray further than those of thin things before the eye tells.
    bool isGround = false;

    /// These return the new child, which stays where it is as others are added.
    Node& Add(std::string childName, Mesh childMesh = {}, Vector3 childPosition = {}) {
        return children.emplace_back(Node{std::move(childName), std::move(childMesh), childPosition});
    }

    /// Its +z is turned about Up by yaw degrees.
    Node& AddMarker(std::string markerName, Vector3 markerPosition, float yaw = 0.0f) {
        return children.emplace_back(Node{std::move(markerName), {}, markerPosition, Quaternion::Euler(0, yaw, 0)});
    }
};

} // namespace Art
