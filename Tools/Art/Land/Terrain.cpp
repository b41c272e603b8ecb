/*
 * Turns an island's shape into one mesh of ground, walls and lava. A grid of slightly shifted
 * points is split into triangles, and each triangle is clipped against each level from the beach
 * to the summit. What is left of it becomes a piece of ground, and the cut itself becomes the top
 * of a bank or cliff. Heights, colours and wall profiles are worked out from the level and the
 * point alone, so neighbouring triangles agree along their common sides without knowing of each
 * other.
 */
#include "Tools/Art/Land/Terrain.h"

#include "Tools/Art/Land/IslandShape.h"

#include <algorithm>

namespace Art {

namespace {

constexpr float CellSize = 2.8f;
constexpr float LavaRim = 3.2f; // The ledge between a summit's edge and its pool.

enum Channel { JitterX = 100, JitterZ, Patches, Mottle, Buttresses, Strata, Tufts };

using ChartTriangle = std::array<Vector2, 3>;

/// The part of a triangle where a field is positive. Where the triangle was cut, the cut is the last side.
struct Patch {
    std::vector<Vector2> corners;
    bool isCut = false;
};

// Gives no corners when the field is positive at none of the three, three when it is positive at
// one or at all, and four when at two. A value of exactly zero counts as outside.
Patch Clip(const ChartTriangle& triangle, const Field& field) {
    const std::array values{field(triangle[0]), field(triangle[1]), field(triangle[2])};
    Patch patch;
    std::ptrdiff_t entry = 0;
    for (size_t from = 0; from < 3; ++from) {
        const size_t to = (from + 1) % 3;
        if (values[from] > 0.0f) {
            patch.corners.push_back(triangle[from]);
        }
        if ((values[from] > 0.0f) != (values[to] > 0.0f)) {
            entry = values[to] > 0.0f ? std::ssize(patch.corners) : entry;
            // From the inner end, so that both triangles on a side find exactly the same point.
            const auto [inner, outer] = values[from] > 0.0f ? std::pair(from, to) : std::pair(to, from);
            // The inner value is above zero and the outer is not, so the divisor cannot be zero.
            // Values of 1.5 and -0.5 put the cut at 0.75 of the way out.
            const float share = values[inner] / (values[inner] - values[outer]);
            patch.corners.push_back(Vector2::Lerp(triangle[inner], triangle[outer], share));
            patch.isCut = true;
        }
    }
    // Moves the point where the outline enters the field to the front, which leaves the point
    // where it exits at the back. With only corner 0 inside, the list is corner 0, exit, entry;
    // entry is 2, and the result is entry, corner 0, exit.
    std::ranges::rotate(patch.corners, patch.corners.begin() + entry);
    return patch;
}

class TerrainBuilder {
public:
    explicit TerrainBuilder(const IslandShape& shape) : _shape(shape), _biome(shape.Plan().biome) {}

    Mesh Build() {
        const int cells = Math::CeilToInt(_shape.Extent().width / CellSize);
        for (int row = 0; row < cells; ++row) {
            for (int column = 0; column < cells; ++column) {
                const std::array corners{GridPoint(column, row), GridPoint(column, row + 1),
                                         GridPoint(column + 1, row + 1), GridPoint(column + 1, row)};
                // Alternates the diagonal from cell to cell, so that the ground has no grain in
                // one direction. With first 0 the triangles are 0-1-2 and 2-3-0, with first 1 they
                // are 1-2-3 and 3-0-1, all wound the same way.
                const size_t first = (row + column) % 2;
                AddLevels({corners[first], corners[first + 1], corners[first + 2]});
                AddLevels({corners[first + 2], corners[(first + 3) % 4], corners[first]});
            }
        }
        return std::move(_mesh);
    }

private:
    struct WallPoint {
        Vector3 position;
        Color color; ///< Of the band below this point.
    };

    Vector2 GridPoint(int column, int row) const {
        // The shift depends on the even position only, so the cells around a point all find it in
        // the same place and no cracks open.
        const Vector2 even =
            _shape.Extent().Min() + Vector2{static_cast<float>(column), static_cast<float>(row)} * CellSize;
        return even + Vector2{_shape.Noise(JitterX, even, 1.3f), _shape.Noise(JitterZ, even, 1.3f)} * (CellSize * 0.3f);
    }

    void AddLevels(const ChartTriangle& triangle) {
        // Only one corner is tested. The margin of 8.4 is over twice an even cell's diagonal of
        // 3.96, which leaves room for the other corners and their shifts.
        if (_shape.Inland(triangle[0]) < -3.0f * CellSize) {
            return;
        }
        for (int level = IslandShape::Beach; level <= _shape.TopLevel(); ++level) {
            const Patch patch = Clip(triangle, [&](Vector2 point) { return _shape.Within(level, point); });
            const auto isCovered = [&](Vector2 point) { return _shape.Within(level + 1, point) > 0.0f; };
            // Ground wholly under the next level is left out; ground partly under it is kept whole
            // and runs on beneath. An empty patch counts as covered. At the summit this asks about
            // one level above the top, which must not be positive there, or the summit would get
            // no ground.
            if (!std::ranges::all_of(patch.corners, isCovered)) {
                AddGround(level, patch);
            }
            if (patch.isCut && level != IslandShape::Beach) {
                AddWall(level, patch.corners.back(), patch.corners.front());
            }
        }
        if (_biome.lava && _shape.TopLevel() >= IslandShape::FirstTerrace) {
            AddLava(triangle);
        }
    }

    void AddGround(int level, const Patch& patch) {
        const auto vertexAt = [&](Vector2 point) {
            return Vertex{.position = Vector3::FromXZ(point, _shape.Height(level, point)),
                          .color = level == IslandShape::Beach ? SandColor(point) : GrassColor(level, point)};
        };
        AddFan(patch, Material::Solid, vertexAt);
    }

    void AddLava(const ChartTriangle& triangle) {
        const int summit = _shape.TopLevel();
        const auto withinPool = [&](Vector2 point) { return _shape.Within(summit, point) - LavaRim; };
        // Crust forms where the noise exceeds about 0.12, at least 1.2 in from the pool's edge. At
        // 6 inside the summit's edge, noise of 0.2 gives min(0.5, 2.8 - 1.2) = 0.5: a slab 0.45
        // above the summit, in full dark rock.
        const auto withinCrust = [&](Vector2 point) {
            return std::min(_shape.Noise(Mottle, point, 6.0f) * 6.0f - 0.7f, withinPool(point) - 1.2f);
        };
        const auto above = [&](Vector2 point, float lift) {
            return Vector3::FromXZ(point, _shape.Height(summit, point) + lift);
        };
        AddFan(Clip(triangle, withinPool), Material::Lava, [&](Vector2 point) {
            // Zero at the crust and at the pool's edge, and highest in the open lava farthest from
            // both.
            const float heat = std::min(-withinCrust(point), withinPool(point)) * 0.4f;
            return Vertex{.position = above(point, 0.15f), .color = Color::Lerp(*_biome.lava, _biome.blossom, heat)};
        });
        AddFan(Clip(triangle, withinCrust), Material::Solid, [&](Vector2 point) {
            return Vertex{.position = above(point, 0.3f + 0.3f * withinCrust(point)),
                          .color = Color::Lerp(_biome.lava->Shaded(0.5f), _biome.darkRock, withinCrust(point) * 2.0f)};
        });
    }

    void AddFan(const Patch& patch, Material material, const std::function<Vertex(Vector2)>& vertexAt) {
        // A fan from the first corner fits because a triangle cut by one straight line stays
        // convex. Fewer than three corners add nothing.
        for (size_t last = 2; last < patch.corners.size(); ++last) {
            Triangle face{
                {vertexAt(patch.corners[0]), vertexAt(patch.corners[last - 1]), vertexAt(patch.corners[last])},
                material};
            const Vector3 normal = face.AreaNormal().Normalized();
            for (Vertex& corner : face.corners) {
                // Slivers left by a cut may have no usable normal; they are lit as level ground.
                corner.normal = normal.y > 0.0f ? normal : Vector3::Up;
            }
            _mesh.triangles.push_back(face);
        }
    }

    Color SandColor(Vector2 point) const {
        const float dryness = (_shape.Inland(point) - 0.4f) / 2.6f;
        return Color::Lerp(_biome.wetSand, _biome.sand, dryness)
            .Shaded(1.0f + 0.04f * _shape.Noise(Mottle, point, 5.0f));
    }

    Color GrassColor(int level, Vector2 point) const {
        // Tufts a few metres across break up the broad patches, so that a meadow seen close is not one flat colour.
        const float tufts = _shape.Noise(Tufts, point, 3.6f);
        const float lushness = 0.2f + 0.8f * _shape.Noise(Patches + level, point, 11.0f) + 0.45f * tufts +
                               0.45f * Math::Clamp01(_shape.Within(level, point) / 7.0f);
        const float belowCliff = Math::InverseLerp(-5.0f, 0.0f, _shape.Within(level + 1, point));
        // Runs from 0 at -1 to 1 at -9, so a point at -5 is half trodden and goes 0.275 of the way
        // to wet sand.
        const float trodden = Math::InverseLerp(-1.0f, -9.0f, _shape.FromSites(point));
        const Color grass = Color::Lerp(_biome.grass, _biome.lushGrass, lushness + belowCliff * 0.5f);
        return Color::Lerp(grass, _biome.wetSand, trodden * 0.55f)
            .Shaded(1.0f - 0.14f * belowCliff + 0.1f * _shape.Noise(Mottle, point, 2.2f));
    }

    /// From the edge of a level down to the ground below: turf that overhangs a bank or a cliff.
    std::vector<WallPoint> WallProfile(int level, Vector2 edge) const {
        const Vector2 outward = _shape.Outward(level, edge);
        const float top = _shape.Height(level, edge);
        const auto at = [&](float out, float height) { return Vector3::FromXZ(edge + outward * out, height); };
        const Color turf = _biome.lushGrass.Shaded(0.95f);
        if (level == IslandShape::Meadow) {
            return {{at(0.0f, top), turf}, {at(0.35f, top - 0.4f), _biome.wetSand.Shaded(0.8f)}, {at(0.5f, -0.3f), {}}};
        }
        // The foot goes below the ground it stands on, so that no gap shows under the cliff where
        // that ground is uneven.
        const float foot = level == IslandShape::FirstTerrace ? -0.5f : _shape.Height(level - 1, edge) - 1.0f;
        std::vector<WallPoint> profile{{at(0.0f, top), turf}, {at(0.45f, top - 0.6f), _biome.darkRock}};
        constexpr std::array depths{0.0f, 0.3f, 0.62f, 1.0f};
        const float buttress = _shape.Noise(Buttresses, edge, 3.1f);
        for (int band = 0; const float depth : depths) {
            const float crag = _shape.Noise(Strata + band, edge, 2.3f);
            // The crag term vanishes at depths 0 and 1, so only the middle bands wander. From 5
            // down to -0.5, depth 0.3 with a crag of 0.5 becomes 0.384 and gives 2.89 instead of
            // 3.35.
            const float height = Math::Lerp(top - 1.0f, foot, depth + crag * depth * (1.0f - depth) * 0.8f);
            // Every second band is darker. The count goes up here, after crag has used it.
            const float darkness = depth * 0.75f + (band++ % 2 == 0 ? 0.0f : 0.15f) - buttress * 0.45f;
            // The rock starts only 0.15 out, behind the turf's lip at 0.45, and that makes the
            // overhang.
            const float out = 0.15f + std::sqrt(depth) * (1.5f + 1.3f * buttress + 0.7f * crag);
            profile.push_back({at(out, height), Color::Lerp(_biome.rock, _biome.darkRock, darkness)});
        }
        return profile;
    }

    void AddWall(int level, Vector2 from, Vector2 to) {
        const std::vector<WallPoint> right = WallProfile(level, from);
        const std::vector<WallPoint> left = WallProfile(level, to);
        // Both profiles belong to the same level and so have equal lengths: three points for the
        // meadow, six for a cliff. The last point's colour goes unused, as no band follows it.
        for (size_t band = 0; band + 1 < left.size(); ++band) {
            _mesh.AddTriangle(left[band].position, right[band].position, right[band + 1].position, right[band].color);
            _mesh.AddTriangle(left[band].position, right[band + 1].position, left[band + 1].position, left[band].color);
        }
    }

    const IslandShape& _shape;
    const Biome& _biome;
    Mesh _mesh;
};

} // namespace

Mesh BuildTerrain(const IslandShape& shape) {
    return TerrainBuilder(shape).Build();
}

} // namespace Art
