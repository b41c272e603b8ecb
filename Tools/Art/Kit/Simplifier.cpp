#include "Tools/Art/Kit/Simplifier.h"

#include <algorithm>
#include <map>
#include <queue>

namespace Art {
namespace {

/// Corners closer than this, in metres, are one point of the surface.
constexpr float WeldStep = 1e-4f;

/// A join may turn none of the faces that it moves by more than this, as a cosine (60 degrees).
constexpr float LeastFaceAgreement = 0.5f;

/// Colours closer than this in every channel, of 255, and texture coordinates closer than this, are one look.
constexpr int ColorTolerance = 3;
constexpr float UvTolerance = 1e-3f;

/// A face whose corners' normals are all this close to its own, as a cosine, is shaded flat, and stays so.
constexpr float FlatAgreement = 0.999f;

bool IsSimplified(Material material) {
    return material == Material::Solid || material == Material::Hull;
}

Vector3 UnitNormal(Vector3 a, Vector3 b, Vector3 c) {
    return Vector3::Cross(b - a, c - a).Normalized();
}

/// The point of the segment from `a` to `b` nearest to a point.
Vector3 NearestOnSegment(Vector3 point, Vector3 a, Vector3 b) {
    const Vector3 along = b - a;
    const float length = Vector3::Dot(along, along);
    return length > 0.0f ? a + along * std::clamp(Vector3::Dot(point - a, along) / length, 0.0f, 1.0f) : a;
}

/// The point of the triangle nearest to a point: its foot on the triangle's plane where that lies inside, else the
/// nearest point of the nearest edge.
Vector3 NearestOnTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 normal = Vector3::Cross(b - a, c - a);
    const float area = Vector3::Dot(normal, normal);
    if (area > 0.0f) {
        const Vector3 foot = point - normal * (Vector3::Dot(point - a, normal) / area);
        const auto isInside = [&](Vector3 from, Vector3 to) {
            return Vector3::Dot(Vector3::Cross(to - from, foot - from), normal) >= 0.0f;
        };
        if (isInside(a, b) && isInside(b, c) && isInside(c, a)) {
            return foot;
        }
    }
    Vector3 nearest = NearestOnSegment(point, a, b);
    for (const Vector3 candidate : {NearestOnSegment(point, b, c), NearestOnSegment(point, c, a)}) {
        if (Vector3::Distance(candidate, point) < Vector3::Distance(nearest, point)) {
            nearest = candidate;
        }
    }
    return nearest;
}

bool HasSameLook(const Vertex& first, const Vertex& second) {
    const Engine::Color32 one = Engine::Color32::From(first.color);
    const Engine::Color32 other = Engine::Color32::From(second.color);
    const auto near = [](uint8_t a, uint8_t b) { return std::abs(int{a} - int{b}) <= ColorTolerance; };
    return near(one.r, other.r) && near(one.g, other.g) && near(one.b, other.b) && near(one.a, other.a) &&
           (first.uv - second.uv).Magnitude() <= UvTolerance;
}

/// The weighted mean of the squared distances to a set of planes, as a function of a position.
class Quadric {
public:
    void AddPlane(Vector3 normal, Vector3 point, double weight) {
        const std::array<double, 4> plane{normal.x, normal.y, normal.z, -Vector3::Dot(normal, point)};
        for (size_t row = 0, entry = 0; row < 4; ++row) {
            for (size_t column = row; column < 4; ++column) {
                _terms[entry++] += weight * plane[row] * plane[column];
            }
        }
        _weight += weight;
    }

    Quadric& operator+=(const Quadric& other) {
        for (size_t entry = 0; entry < _terms.size(); ++entry) {
            _terms[entry] += other._terms[entry];
        }
        _weight += other._weight;
        return *this;
    }

    double MeanAt(Vector3 point) const { return _weight > 0.0 ? SumAt(point) / _weight : 0.0; }

private:
    double SumAt(Vector3 point) const {
        const std::array<double, 4> p{point.x, point.y, point.z, 1.0};
        double sum = 0.0;
        for (size_t row = 0, entry = 0; row < 4; ++row) {
            for (size_t column = row; column < 4; ++column) {
                sum += _terms[entry++] * p[row] * p[column] * (row == column ? 1.0 : 2.0);
            }
        }
        return std::max(sum, 0.0);
    }

    std::array<double, 10> _terms{}; ///< The upper triangle of the symmetric 4 x 4 matrix, row by row.
    double _weight = 0.0;
};

class Simplifier {
public:
    explicit Simplifier(const Mesh& mesh) {
        for (const Triangle& triangle : mesh.triangles) {
            if (IsSimplified(triangle.material)) {
                AddFace(triangle);
            } else {
                _kept.triangles.push_back(triangle);
            }
        }
        _quadrics.resize(_points.size());
        _stamps.resize(_points.size());
        for (const Vector3 point : _points) {
            _standsFor.push_back({point});
        }
        // Each face counts by its area.
        for (const Face& face : _faces) {
            const auto [a, b, c] = face.points;
            const Vector3 areaNormal = Vector3::Cross(_points[b] - _points[a], _points[c] - _points[a]);
            for (const uint32_t point : face.points) {
                _quadrics[point].AddPlane(areaNormal.Normalized(), _points[point], 0.5 * areaNormal.Magnitude());
            }
        }
        _borderNeighbours.resize(_points.size());
        HoldBorders();
        for (uint32_t point = 0; point < _points.size(); ++point) {
            OfferJoinsAt(point);
        }
    }

    std::vector<DetailLevel> Run(std::span<const float> errors, float keptShare) {
        std::vector<DetailLevel> levels;
        size_t previousCount = _faces.size();
        for (const float error : errors) {
            JoinWithin(error);
            if (static_cast<float>(_aliveCount) <= keptShare * static_cast<float>(previousCount)) {
                previousCount = _aliveCount;
                levels.push_back({Snapshot(), _largestError});
            }
        }
        return levels;
    }

private:
    struct Face {
        std::array<uint32_t, 3> points;
        std::array<Vertex, 3> corners;
        Material material = Material::Solid;
        bool isFlat = true;
        bool isAlive = true;

        int SlotOf(uint32_t point) const {
            const auto found = std::ranges::find(points, point);
            return found == points.end() ? -1 : static_cast<int>(found - points.begin());
        }
    };

    /// Moving the point `from` onto the point `to`, and what that costs: the mean squared distance of `to` from the
    /// planes of the faces and borders that the two have taken in.
    struct Join {
        double cost = 0.0;
        uint32_t from = 0;
        uint32_t to = 0;
        uint32_t fromStamp = 0;
        uint32_t toStamp = 0;

        bool operator>(const Join& other) const {
            return std::tie(cost, from, to) > std::tie(other.cost, other.from, other.to);
        }
    };

    void AddFace(const Triangle& triangle) {
        Face face{.corners = triangle.corners, .material = triangle.material};
        for (size_t slot = 0; slot < 3; ++slot) {
            face.points[slot] = PointAt(triangle.corners[slot].position);
        }
        const auto [a, b, c] = face.points;
        if (a == b || b == c || c == a) {
            return;
        }
        const Vector3 normal = NormalOf(face);
        face.isFlat = std::ranges::all_of(triangle.corners, [&](const Vertex& corner) {
            return Vector3::Dot(corner.normal.Normalized(), normal) >= FlatAgreement;
        });
        const auto index = static_cast<uint32_t>(_faces.size());
        for (const uint32_t point : face.points) {
            _facesAt[point].push_back(index);
        }
        _faces.push_back(face);
        ++_aliveCount;
    }

    uint32_t PointAt(Vector3 position) {
        const Vector3 cell = position / WeldStep;
        const std::array key{Math::RoundToInt(cell.x), Math::RoundToInt(cell.y), Math::RoundToInt(cell.z)};
        const auto [entry, isNew] = _pointByCell.try_emplace(key, static_cast<uint32_t>(_points.size()));
        if (isNew) {
            _points.push_back(position);
            _facesAt.emplace_back();
        }
        return entry->second;
    }

    Vector3 NormalOf(const Face& face) const {
        return UnitNormal(_points[face.points[0]], _points[face.points[1]], _points[face.points[2]]);
    }

    /// Open edges, and those where the look or the material changes, are held by planes that stand on them across
    /// each face, so that moving them sideways costs as much as moving the surface.
    void HoldBorders() {
        std::map<std::pair<uint32_t, uint32_t>, std::vector<uint32_t>> facesOfEdge;
        for (uint32_t index = 0; index < _faces.size(); ++index) {
            for (size_t slot = 0; slot < 3; ++slot) {
                const uint32_t a = _faces[index].points[slot];
                const uint32_t b = _faces[index].points[(slot + 1) % 3];
                facesOfEdge[std::minmax(a, b)].push_back(index);
            }
        }
        for (const auto& [edge, faces] : facesOfEdge) {
            const auto lookAt = [&](uint32_t face, uint32_t point) -> const Vertex& {
                return _faces[face].corners[_faces[face].SlotOf(point)];
            };
            const bool isBorder = faces.size() != 2 || _faces[faces[0]].material != _faces[faces[1]].material ||
                                  !HasSameLook(lookAt(faces[0], edge.first), lookAt(faces[1], edge.first)) ||
                                  !HasSameLook(lookAt(faces[0], edge.second), lookAt(faces[1], edge.second));
            if (!isBorder) {
                continue;
            }
            _borderNeighbours[edge.first].push_back(edge.second);
            _borderNeighbours[edge.second].push_back(edge.first);
            // A border counts as a face as wide as it is long.
            const Vector3 along = _points[edge.second] - _points[edge.first];
            for (const uint32_t face : faces) {
                const Vector3 across = Vector3::Cross(along, NormalOf(_faces[face])).Normalized();
                for (const uint32_t point : {edge.first, edge.second}) {
                    _quadrics[point].AddPlane(across, _points[edge.first], along.SqrMagnitude());
                }
            }
        }
    }

    /// The points that share a live face with this one, each once; the dead faces are forgotten on the way.
    std::vector<uint32_t> NeighboursOf(uint32_t point) {
        std::erase_if(_facesAt[point], [&](uint32_t face) { return !_faces[face].isAlive; });
        std::vector<uint32_t> neighbours;
        for (const uint32_t face : _facesAt[point]) {
            for (const uint32_t other : _faces[face].points) {
                if (other != point) {
                    neighbours.push_back(other);
                }
            }
        }
        std::ranges::sort(neighbours);
        neighbours.erase(std::unique(neighbours.begin(), neighbours.end()), neighbours.end());
        return neighbours;
    }

    void OfferJoinsAt(uint32_t point) {
        for (const uint32_t other : NeighboursOf(point)) {
            Quadric both = _quadrics[point];
            both += _quadrics[other];
            _joins.push({both.MeanAt(_points[other]), point, other, _stamps[point], _stamps[other]});
            _joins.push({both.MeanAt(_points[point]), other, point, _stamps[other], _stamps[point]});
        }
    }

    /// Joins points, the cheapest first, while the cheapest join costs at most the square of this error and strays
    /// by no more than it. Those that stray further wait for a coarser level.
    void JoinWithin(float error) {
        for (const Join& join : _waiting) {
            _joins.push(join);
        }
        _waiting.clear();
        while (!_joins.empty() && _joins.top().cost <= static_cast<double>(error) * error) {
            const Join join = _joins.top();
            _joins.pop();
            if (join.fromStamp != _stamps[join.from] || join.toStamp != _stamps[join.to]) {
                continue;
            }
            const std::optional<float> strays = StrayingOfJoin(join.from, join.to);
            if (strays && *strays <= error) {
                Apply(join, *strays);
            } else if (strays) {
                _waiting.push_back(join);
            }
        }
    }

    /// How far the points of the original that `from` stands for would lie from the nearest face about `to` once
    /// `from` moves there, if the surface stays whole and no face turns over.
    std::optional<float> StrayingOfJoin(uint32_t from, uint32_t to) {
        const std::vector<uint32_t> fromNeighbours = NeighboursOf(from);
        const std::vector<uint32_t> toNeighbours = NeighboursOf(to);
        std::vector<uint32_t> common;
        std::ranges::set_intersection(fromNeighbours, toNeighbours, std::back_inserter(common));
        size_t sharedFaces = 0;
        _facesAfter.clear();
        for (const uint32_t index : _facesAt[from]) {
            const Face& face = _faces[index];
            if (face.SlotOf(to) >= 0) {
                ++sharedFaces;
                continue;
            }
            Face moved = face;
            moved.points[face.SlotOf(from)] = to;
            const Vector3 before = NormalOf(face);
            const Vector3 after = NormalOf(moved);
            if (after == Vector3::Zero || Vector3::Dot(before, after) < LeastFaceAgreement) {
                return std::nullopt;
            }
            _facesAfter.push_back(moved.points);
        }
        // Each point beside both must be the third corner of a face that the join removes, or the surface would
        // fold onto itself there.
        if (sharedFaces == 0 || common.size() != sharedFaces) {
            return std::nullopt;
        }
        for (const uint32_t index : _facesAt[to]) {
            if (_faces[index].SlotOf(from) < 0) {
                _facesAfter.push_back(_faces[index].points);
            }
        }
        float strays = 0.0f;
        // A point of a border moves only along it, and not where three borders meet, so that every patch of colour
        // keeps its outline; then the outline must stay near it as well.
        const std::vector<uint32_t>& border = _borderNeighbours[from];
        if (!border.empty()) {
            if (border.size() != 2 || std::ranges::find(border, to) == border.end()) {
                return std::nullopt;
            }
            const uint32_t onward = border[0] == to ? border[1] : border[0];
            for (const Vector3 original : _standsFor[from]) {
                const Vector3 onSegment = NearestOnTriangle(original, _points[to], _points[onward], _points[onward]);
                strays = std::max(strays, Vector3::Distance(onSegment, original));
            }
        }
        for (const Vector3 original : _standsFor[from]) {
            float nearest = std::numeric_limits<float>::max();
            for (const auto& [a, b, c] : _facesAfter) {
                const Vector3 onFace = NearestOnTriangle(original, _points[a], _points[b], _points[c]);
                nearest = std::min(nearest, Vector3::Distance(onFace, original));
            }
            strays = std::max(strays, nearest);
        }
        return strays;
    }

    void Apply(const Join& join, float strays) {
        const auto [from, to] = std::pair(join.from, join.to);
        std::vector<uint32_t> removed;
        for (const uint32_t index : _facesAt[from]) {
            if (_faces[index].SlotOf(to) >= 0) {
                removed.push_back(index);
            }
        }
        for (const uint32_t index : _facesAt[from]) {
            Face& face = _faces[index];
            if (face.SlotOf(to) >= 0) {
                continue;
            }
            const int slot = face.SlotOf(from);
            // Where a removed face had this corner's look, the moved corner takes the look that face had at `to`, so
            // colours and planks keep flowing over the surface.
            Vertex corner = face.corners[slot];
            for (const uint32_t gone : removed) {
                const Face& other = _faces[gone];
                if (other.material == face.material && HasSameLook(other.corners[other.SlotOf(from)], corner)) {
                    corner = other.corners[other.SlotOf(to)];
                    break;
                }
            }
            corner.position = _points[to];
            face.corners[slot] = corner;
            face.points[slot] = to;
            _facesAt[to].push_back(index);
        }
        for (const uint32_t index : removed) {
            _faces[index].isAlive = false;
            --_aliveCount;
        }
        _facesAt[from].clear();
        _quadrics[to] += _quadrics[from];
        ++_stamps[from];
        ++_stamps[to];
        for (const uint32_t onward : _borderNeighbours[from]) {
            std::vector<uint32_t>& around = _borderNeighbours[onward];
            std::erase(around, from);
            if (onward != to && std::ranges::find(around, to) == around.end()) {
                around.push_back(to);
                _borderNeighbours[to].push_back(onward);
            }
        }
        _borderNeighbours[from].clear();
        _standsFor[to].insert(_standsFor[to].end(), _standsFor[from].begin(), _standsFor[from].end());
        _standsFor[from].clear();
        _largestError = std::max(_largestError, strays);
        OfferJoinsAt(to);
    }

    Mesh Snapshot() const {
        Mesh mesh = _kept;
        for (const Face& face : _faces) {
            if (!face.isAlive) {
                continue;
            }
            Triangle& triangle = mesh.triangles.emplace_back(Triangle{face.corners, face.material});
            const Vector3 normal = NormalOf(face);
            for (size_t slot = 0; slot < 3; ++slot) {
                triangle.corners[slot].position = _points[face.points[slot]];
                if (face.isFlat) {
                    triangle.corners[slot].normal = normal;
                }
            }
        }
        return mesh;
    }

    std::vector<Vector3> _points;
    std::map<std::array<int, 3>, uint32_t> _pointByCell;
    std::vector<std::vector<uint32_t>> _facesAt; ///< Live faces, and dead ones not yet forgotten.
    std::vector<Quadric> _quadrics;
    std::vector<uint32_t> _stamps; ///< Counts the changes to a point, so that joins offered before can be told stale.
    std::vector<std::vector<Vector3>> _standsFor;     ///< The points of the original that have been moved onto each.
    std::vector<std::array<uint32_t, 3>> _facesAfter; ///< About `to`, were a join made.
    std::vector<std::vector<uint32_t>> _borderNeighbours; ///< The points joined to each by an edge of a border.
    std::vector<Face> _faces;
    size_t _aliveCount = 0;
    Mesh _kept; ///< What is copied whole.
    float _largestError = 0.0f;
    std::priority_queue<Join, std::vector<Join>, std::greater<>> _joins;
    std::vector<Join> _waiting; ///< Joins that stray too far for this level.
};

} // namespace

std::vector<DetailLevel> SimplifiedLevels(const Mesh& mesh, std::span<const float> errors, float keptShare) {
    return Simplifier(mesh).Run(errors, keptShare);
}

} // namespace Art
