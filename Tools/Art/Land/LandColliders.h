#pragma once

#include "Tools/Art/Kit/Node.h"

namespace Art {

class IslandShape;

/// Adds a child "Collider_N": a convex prism over the outline of these points, from under the keel of any ship up
/// to the given height.
void AddCollider(Node& model, std::vector<Vector2> points, float height);

void AddBoxCollider(Node& model, Vector2 corner, Vector2 oppositeCorner, float height);
void AddRoundCollider(Node& model, Vector2 center, float radius, float height);

/// Covers all of an island's land with such prisms, and of its water only creeks too narrow for a ship to turn in.
void AddColliders(Node& model, const IslandShape& shape);

} // namespace Art
