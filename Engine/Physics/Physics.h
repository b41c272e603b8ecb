#pragma once

#include "Engine/Physics/Collider.h"

#include <optional>
#include <span>

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

/// The physics world as a whole: which layers meet, and what is where. Queries find triggers too, and see every
/// change made so far, also before the first step.
class Physics {
public:
    static constexpr Vector3 Gravity{0.0f, -9.81f, 0.0f};

    /// From now on the layer meets exactly these, and they it. At first every layer meets every other.
    static void SetCollidingLayers(Layer layer, LayerMask others);
    static LayerMask CollidingLayers(Layer layer);

    /// The first collider that the ray enters within a finite distance.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                             LayerMask mask = LayerMask::All());

    /// Fills the buffer with the colliders that reach into the sphere, nearest centre first, and answers how many.
    static int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> results,
                             LayerMask mask = LayerMask::All());

    /// For many queries in a row with nothing moved, added, removed or changed between them: while one lives, the
    /// queries see the world as the first of them found it, which spares each of them looking at every collider.
    class StillWorld {
    public:
        StillWorld();
        StillWorld(const StillWorld&) = delete;
        StillWorld& operator=(const StillWorld&) = delete;
        ~StillWorld();
    };
};

} // namespace Engine
