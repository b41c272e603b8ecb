/*
 * Finds a ship's solid collider, and the screen rectangle that encloses its hull and rig. The
 * hull's world box is made taller, then its eight corners are projected and their extremes kept.
 */
#include "Scripts/UI/ShipOnScreen.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <limits>

namespace Corvane::UI {

using namespace Engine;

namespace {

/// How far masts and sails stand above a hull, as a share of its length.
constexpr float RigHeightPerLength = 0.6f;

} // namespace

Ref<Collider> SolidBodyOf(const Transform& target) {
    return target.GetGameObject().GetComponentInChildren<Collider>(
        [](const Collider& collider) { return !collider.isTrigger; }, Inactive::Include);
}

std::optional<Rect> ShipOnScreen(const Collider& hull, const Camera& camera) {
    Bounds box = hull.WorldBounds();
    const Vector3 size = box.Size();
    // The longer horizontal side counts as the length: a box 10 by 3 gains 6 at the top.
    box.max.y += RigHeightPerLength * std::max(size.x, size.z);
    // Inverted infinities let the first corner set both limits.
    Vector2 low{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    Vector2 high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit picks one axis: corner 5 is max x, min y, max z.
        const Vector3 point{(corner & 1) != 0 ? box.max.x : box.min.x, (corner & 2) != 0 ? box.max.y : box.min.y,
                            (corner & 4) != 0 ? box.max.z : box.min.z};
        const Vector3 seen = camera.WorldToScreenPoint(point);
        // A point behind the camera projects to a misleading position, so one such corner means no
        // rectangle.
        if (seen.z < 0.0f) {
            return std::nullopt;
        }
        low = {std::min(low.x, seen.x), std::min(low.y, seen.y)};
        high = {std::max(high.x, seen.x), std::max(high.y, seen.y)};
    }
    return Rect::FromMinMax(low, high);
}

} // namespace Corvane::UI
