/*
 * Builds the finished models of islands and sea rocks from the catalogue. For an island, the plan
 * becomes an IslandShape, which the terrain, the planting, the colliders and the site markers all
 * consult, so they agree on where the ground is. The Gardener throws random points over the extent
 * and lets one kind of thing at a time try to settle there. All its choices come from one stream
 * seeded by the plan, so adding, dropping or reordering a draw changes everything placed after it.
 */
#include "Tools/Art/Land/Islands.h"

#include "Tools/Art/Land/IslandShape.h"
#include "Tools/Art/Land/LandColliders.h"
#include "Tools/Art/Land/Nature.h"
#include "Tools/Art/Land/Terrain.h"

#include <algorithm>

using Engine::JsonReader;
using Engine::RandomStream;

namespace Art {

namespace {

// These two lie clear of the channels that IslandShape uses itself, including those it derives for
// each terrace, so groves and reefs follow patterns of their own.
constexpr int GroveChannel = 200;
constexpr int ReefChannel = 201;

/// What grows on an island, apart from the rocks and flotsam that lie on its ground.
struct Dressing {
    Mesh ground;
    Mesh plants;
};

/// Strews trees, undergrowth, rocks and flotsam over an island.
class Gardener {
public:
    // Keeps references to the shape and to the biome inside its plan, so the shape must outlive
    // the gardener.
    explicit Gardener(const IslandShape& shape)
        : _shape(shape), _biome(shape.Plan().biome), _random(shape.Plan().seed) {}

    // Earlier passes get first pick of the space, since all of them share the claims: trees come
    // before the undergrowth that fills in between them. The result is moved out, so this is good
    // for one call.
    Dressing Dress() {
        Strew(22.0f, &Gardener::TryTree);
        Strew(24.0f, &Gardener::TryUndergrowth);
        Strew(9.0f, &Gardener::TryShoreRock);
        Strew(55.0f, &Gardener::TryFlotsam);
        return std::move(_dressing);
    }

private:
    struct Claim {
        Vector2 point;
        float radius = 0.0f;
    };

    void Strew(float areaPerTry, void (Gardener::*tryAt)(Vector2, int)) {
        const Engine::Rect extent = _shape.Extent();
        // An extent of 200 by 200 with 22 per try makes 1818 tries. Many land at sea or on taken
        // ground, so this bounds the number of things and does not set it.
        for (int tries = Math::RoundToInt(extent.width * extent.height / areaPerTry); tries > 0; --tries) {
            // Braces evaluate from left to right, so x is always drawn before y.
            const Vector2 point = extent.Min() + extent.Size() * Vector2{_random.Value(), _random.Value()};
            // Points slightly out to sea are let through for the reef rocks; the other passes turn
            // them down by their own tests.
            if (_shape.Inland(point) > -1.5f && _shape.FromSites(point) > 0.0f) {
                (this->*tryAt)(point, _shape.LevelAt(point));
            }
        }
    }

    void TryTree(Vector2 point, int level) {
        // The random threshold frays the groves: noise above 0.45 always passes, noise below -0.25
        // never does, and trees thin out in between.
        const bool isInGrove = _shape.Noise(GroveChannel, point, 15.0f) > _random.Range(-0.25f, 0.45f);
        // TryClaim comes last because it records the claim when it succeeds; before the other
        // tests it would reserve ground for trees that are never planted.
        if (isInGrove && IsOpenGround(point, level) && TryClaim(point, 2.3f)) {
            const Plant tree = Pick(level == IslandShape::Meadow ? _biome.shoreTrees : _biome.hillTrees);
            const float seaward = Vector3::FromXZ(_shape.Outward(level, point)).Yaw() + _random.Range(-50.0f, 50.0f);
            Put(_dressing.plants, Nature::Grow(tree, _biome, _random), point, level, seaward);
        }
    }

    void TryUndergrowth(Vector2 point, int level) {
        if (IsOpenGround(point, level) && TryClaim(point, 1.0f)) {
            // Drawn in a statement of its own, because the order of evaluation between arguments
            // is unspecified and Grow draws from the same stream.
            const float yaw = _random.Range(0.0f, 360.0f);
            Put(_dressing.plants, Nature::Grow(Pick(_biome.undergrowth), _biome, _random), point, level, yaw);
        }
    }

    void TryShoreRock(Vector2 point, int level) {
        const bool isReef = _shape.Inland(point) < 2.0f && _shape.Noise(ReefChannel, point, 14.0f) > 0.25f;
        // Scree gathers on the beach within 3.5 of the lowest cliff. On an island without terraces
        // Within is far below that, so there is none.
        const bool isScree = level == IslandShape::Beach && _shape.Within(IslandShape::FirstTerrace, point) > -3.5f;
        const float radius = _random.Range(0.8f, _shape.Inland(point) > 0.0f ? 2.8f : 1.5f);
        // Claims only 0.6 of the radius, so rocks may crowd into each other.
        if ((isReef || isScree) && TryClaim(point, radius * 0.6f)) {
            const float yaw = _random.Range(0.0f, 360.0f);
            Put(_dressing.ground, Nature::Boulder(radius, _biome, _random), point, level, yaw);
        }
    }

    void TryFlotsam(Vector2 point, int level) {
        if (level == IslandShape::Beach && _shape.Inland(point) > 1.5f && TryClaim(point, 1.5f)) {
            const float yaw = _random.Range(0.0f, 360.0f);
            Put(_dressing.ground, Nature::Flotsam(_biome, _random), point, level, yaw);
        }
    }

    bool IsOpenGround(Vector2 point, int level) const {
        // Lava belongs to the top terrace alone; the test against FirstTerrace keeps the meadow
        // plantable on an island that has no terraces.
        const bool isLava = _biome.lava && level == _shape.TopLevel() && level >= IslandShape::FirstTerrace;
        // Keeps plants back from the drop at this level's edge and from the foot of the next
        // cliff. At the top level the second test always passes, as nothing lies above.
        return level != IslandShape::Beach && !isLava && _shape.Within(level, point) > 0.9f &&
               _shape.Within(level + 1, point) < -2.5f;
    }

    bool TryClaim(Vector2 point, float radius) {
        const bool isFree = std::ranges::none_of(
            _claims, [&](const Claim& claim) { return Vector2::Distance(claim.point, point) < claim.radius + radius; });
        if (isFree) {
            _claims.push_back({point, radius});
        }
        return isFree;
    }

    Plant Pick(const std::vector<Plant>& plants) { return plants[_random.Range(0, static_cast<int>(plants.size()))]; }

    // Takes the height of the level that was tested, so a thing stands on the surface it was
    // accepted for.
    void Put(Mesh& into, const Mesh& thing, Vector2 point, int level, float yaw) {
        into += thing.Placed(Vector3::FromXZ(point, _shape.Height(level, point)), yaw);
    }

    const IslandShape& _shape;
    const Biome& _biome;
    RandomStream _random;
    std::vector<Claim> _claims;
    Dressing _dressing;
};

} // namespace

Node BuildIsland(const IslandPlan& plan) {
    const IslandShape shape(plan);
    Dressing dressing = Gardener(shape).Dress();
    // The trees and undergrowth apart, so that the ground alone is drawn coarser from afar.
    Node island{plan.name, BuildTerrain(shape) + dressing.ground};
    island.isGround = true;
    island.Add("Plants", std::move(dressing.plants));
    AddColliders(island, shape);
    // Markers are numbered from 0 in the order of the plan's sites, so reordering those in the
    // catalogue renames them.
    for (int index = 0; const IslandShape::Site& site : shape.Sites()) {
        island.AddMarker(fmt::format("Site_{}", index++), Vector3::FromXZ(site.shore),
                         Vector3::FromXZ(site.seaward).Yaw());
    }
    return island;
}

Mesh WholeIsland(const Node& island) {
    // The name has to match the child that BuildIsland adds; without such a child, the root's mesh
    // is the whole island.
    const auto plants = std::ranges::find(island.children, "Plants", &Node::name);
    return plants != island.children.end() ? island.mesh + plants->mesh : island.mesh;
}

Node BuildRocks(const IslandPlan& plan) {
    RandomStream random(plan.seed);
    const float largest = std::ranges::max(plan.lobes, {}, &IslandPlan::Lobe::radius).radius;
    Node rocks{plan.name};
    std::vector<Vector2> footprint;
    for (const IslandPlan::Lobe& lobe : plan.lobes) {
        // Smaller stacks are lower out of proportion: half the largest radius gives about 0.35 of
        // the height.
        const float height = plan.height * std::pow(lobe.radius / largest, 1.5f);
        const Vector3 foot = Vector3::FromXZ(lobe.center);
        rocks.mesh += Nature::SeaStack(lobe.radius, height, plan.biome, random).Moved(foot);
        for (int side = 0; side < 8; ++side) {
            const Vector3 rim = foot + Vector3::FromYaw(45.0f * static_cast<float>(side)) * lobe.radius;
            // Every rim point counts towards the collider, whether or not a boulder lands on it.
            footprint.push_back(rim.XZ());
            if (random.Value() < 0.3f) {
                rocks.mesh += Nature::Boulder(random.Range(0.8f, 1.9f), plan.biome, random).Moved(rim);
            }
        }
        // Exact comparison works because the value was copied from one of these lobes. Lobes that
        // tie for the largest get a tree each.
        if (lobe.radius == largest) {
            rocks.mesh += Nature::Grow(plan.biome.shoreTrees.front(), plan.biome, random)
                              .Scaled(0.75f)
                              .Placed(foot.WithY(height - 0.4f), 120.0f);
        }
    }
    // One convex outline goes round all the stacks, so the gaps between them are closed as well.
    AddCollider(rocks, footprint, plan.height * 0.7f);
    return rocks;
}

JsonReader LoadIslandCatalogue() {
    return JsonReader::Load("Data/Art/Islands.json");
}

std::vector<Node> BuildIslands() {
    const JsonReader catalogue = LoadIslandCatalogue();
    std::vector<Node> models;
    for (const JsonReader& entry : catalogue["islands"].Items()) {
        // The whole catalogue goes along with each entry, because the shapes and biomes it names
        // are kept there.
        models.push_back(BuildIsland(IslandPlan::Read(entry, catalogue)));
    }
    for (const JsonReader& entry : catalogue["rocks"].Items()) {
        models.push_back(BuildRocks(IslandPlan::Read(entry, catalogue)));
    }
    return models;
}

} // namespace Art
