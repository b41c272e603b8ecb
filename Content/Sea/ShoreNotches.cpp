/*
 * Finds the parts of a shore where a ship has no room to turn and closes them with convex
 * colliders. CloseShoreNotches collects the footprints of the land's colliders and FillFor returns
 * outlines to close, from the run's store or newly worked out. For the latter, ShoreNotches marks
 * land cells on a grid in Chart, groups the cramped sea cells in FindNotches, and covers each
 * group with convex pieces in Fill. Chart has to come before FindNotches, which the constructor
 * sees to; the later queries read the grids that these two leave behind.
 */
#include "Content/Sea/ShoreNotches.h"

#include "Content/Ships/ShipCatalogue.h"
#include "Engine/Core/DistanceField.h"
#include "Engine/Physics/ConvexCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Game/Layers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <numeric>

namespace Content {

using namespace Engine;

namespace {

/// What a hull can touch about the waterline, from under the keel of the deepest to above the rail of the highest.
constexpr float KeelDepth = 3.0f;
constexpr float Freeboard = 6.0f;
/// The prisms reach as far below and above the water as the beaches' own colliders.
constexpr float FillDepth = 4.0f;
constexpr float FillHeight = 4.0f;
/// How far a prism may reach out over water where a ship can turn; a notch's open side is an arc, which straight
/// sides can follow only so closely.
constexpr float Overreach = 2.0f;

Vector2 Lower(Vector2 a, Vector2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

/// The distance of a squared one, in double precision as the squares are whole numbers.
double Root(float squared) {
    return std::sqrt(static_cast<double>(squared));
}

Vector2 Higher(Vector2 a, Vector2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Points on an edge count as inside. The corners must run anticlockwise, with the inside to the
// left of each side, and there must be some: an empty outline would hold any point.
bool IsInside(const std::vector<Vector2>& outline, Vector2 point) {
    for (size_t corner = 0; corner < outline.size(); ++corner) {
        const Vector2 from = outline[corner];
        const Vector2 side = outline[(corner + 1) % outline.size()] - from;
        const Vector2 to = point - from;
        if (side.x * to.y - side.y * to.x < 0.0f) {
            return false;
        }
    }
    return true;
}

/// The shape of a collider where it stands in the water, in the world's plane; empty if it is not there, or if it can
/// be knocked about. A building's parts count while they stand.
std::vector<Vector2> Footprint(const ConvexCollider& collider) {
    const Bounds extent = collider.WorldBounds();
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    // A collider counts if its height range meets the band from -3 to 6. A ledge whose top is at
    // -3.5 is passed over by every keel, and a beam that starts at 6.5 clears every rail. Fewer
    // than three points cannot enclose an area.
    if (collider.isTrigger || (body && !body->IsKinematic()) || collider.points.size() < 3 ||
        extent.max.y < -KeelDepth || extent.min.y > Freeboard) {
        return {};
    }
    const Transform& transform = collider.GetTransform();
    std::vector<Vector2> points;
    points.reserve(collider.points.size());
    for (const Vector3 point : collider.points) {
        // The whole shape is projected from above, not cut at the waterline, so an overhang counts
        // at its full width.
        points.push_back(transform.TransformPoint(collider.center + point).XZ());
    }
    return ConvexOutline(std::move(points));
}

} // namespace

std::vector<ShoreNotches::Outline> ShoreNotches::Footprints(const GameObject& land, LayerMask solid) {
    std::vector<Outline> footprints;
    for (const Ref<ConvexCollider>& collider : land.GetComponentsInChildren<ConvexCollider>()) {
        if (solid.Contains(collider->GetGameObject().GetLayer())) {
            if (Outline footprint = Footprint(*collider); footprint.size() >= 3) {
                footprints.push_back(std::move(footprint));
            }
        }
    }
    return footprints;
}

ShoreNotches::ShoreNotches(const std::vector<Outline>& footprints, float shipLength) {
    const float turningRadius = shipLength * TurningRoom * 0.5f;
    Chart(footprints, turningRadius);
    FindNotches(turningRadius);
}

Vector2 ShoreNotches::Corner(size_t column, size_t row) const {
    return _origin + Vector2{static_cast<float>(column), static_cast<float>(row)} * CellSize;
}

Vector2 ShoreNotches::Centre(size_t index) const {
    return Corner(index % _columns, index / _columns) + Vector2::One * (CellSize * 0.5f);
}

void ShoreNotches::Chart(const std::vector<Outline>& footprints, float turningRadius) {
    // Leaves the grids empty. FindNotches then stops at once, Fill returns nothing and CanTurnAt
    // says yes everywhere.
    if (footprints.empty()) {
        return;
    }
    Vector2 min = Vector2::One * Math::Infinity;
    Vector2 max = -min;
    for (const Outline& footprint : footprints) {
        for (const Vector2 point : footprint) {
            min = Lower(min, point);
            max = Higher(max, point);
        }
    }
    // Wide enough that a ship can turn all round the outermost land.
    const float margin = 2.0f * turningRadius + 3.0f * CellSize;
    _origin = min - Vector2::One * margin;
    _columns = static_cast<size_t>(Math::CeilToInt((max.x - min.x + 2.0f * margin) / CellSize));
    _rows = static_cast<size_t>(Math::CeilToInt((max.y - min.y + 2.0f * margin) / CellSize));
    _isLand.assign(_columns * _rows, false);
    for (const Outline& footprint : footprints) {
        Vector2 low = footprint.front();
        Vector2 high = low;
        for (const Vector2 point : footprint) {
            low = Lower(low, point);
            high = Higher(high, point);
        }
        const auto first = [&](float coordinate, float origin) {
            // The clamp comes before the cast, because a negative number has no meaning as an
            // unsigned index.
            return static_cast<size_t>(std::max(0, Math::FloorToInt((coordinate - origin) / CellSize)));
        };
        for (size_t row = first(low.y, _origin.y); row < _rows && Corner(0, row).y <= high.y; ++row) {
            for (size_t column = first(low.x, _origin.x); column < _columns && Corner(column, 0).x <= high.x;
                 ++column) {
                const size_t index = Index(column, row);
                // A cell is land if its centre lies in a footprint. Cells that an overlapping
                // footprint has already marked skip the costlier test.
                if (!_isLand[index] && IsInside(footprint, Centre(index))) {
                    _isLand[index] = true;
                }
            }
        }
    }
}

void ShoreNotches::FindNotches(float turningRadius) {
    if (_isLand.empty()) {
        return;
    }
    // A ship can turn round where a disc as wide as it is long lies wholly at sea, and wherever such a disc reaches.
    const double reach = std::pow(turningRadius / CellSize, 2.0);
    // These distances are squared and counted in cells, as is reach. A turning radius of 15 cells
    // makes reach 225, and comparing squares saves a root for each cell.
    const std::vector<float> fromLand = SquaredDistances(_isLand, _columns, _rows);
    _canTurn.resize(_isLand.size());
    for (size_t index = 0; index < _canTurn.size(); ++index) {
        // Marks where the middle of the turning circle can lie, not all the water that the circle
        // covers.
        _canTurn[index] = fromLand[index] > reach;
    }
    const std::vector<bool>& canTurn = _canTurn;
    const std::vector<float> fromTurning = SquaredDistances(canTurn, _columns, _rows);
    // How far a cell lies beyond the nearest turning circle's rim, in world units. With a squared
    // distance of 400 and a reach of 225, it is 20 - 15 = 5 cells, times CellSize.
    const auto depthOf = [&](size_t index) {
        return static_cast<float>(Root(fromTurning[index]) - std::sqrt(reach)) * CellSize;
    };

    _notchOf.assign(_isLand.size(), -1);
    std::vector<bool> isNotch(_isLand.size());
    for (size_t index = 0; index < isNotch.size(); ++index) {
        // Sea that no turning circle touches, wherever its middle is put. Water within one radius
        // of a possible middle is left open, even close to the shore.
        isNotch[index] = !_isLand[index] && fromTurning[index] > reach;
    }
    std::vector<size_t> queue;
    for (size_t start = 0; start < isNotch.size(); ++start) {
        if (!isNotch[start] || _notchOf[start] >= 0) {
            continue;
        }
        Notch notch;
        // Starts inside out, so that the first cell sets all four bounds. The upper bounds are
        // exclusive, hence the + 1 where they grow.
        Cells extent{_columns, _rows, 0, 0};
        size_t deepest = start;
        const auto id = static_cast<int>(_notches.size());
        queue.assign(1, start);
        _notchOf[start] = id;
        while (!queue.empty()) {
            const size_t index = queue.back();
            queue.pop_back();
            const size_t column = index % _columns;
            const size_t row = index / _columns;
            extent = {std::min(extent.column0, column), std::min(extent.row0, row),
                      std::max(extent.column1, column + 1), std::max(extent.row1, row + 1)};
            ++notch.cells;
            // Twice the greatest distance to land: a cell with a squared distance of 9 makes the
            // notch at least 6 cells wide.
            notch.width = std::max(notch.width, 2.0f * static_cast<float>(Root(fromLand[index])) * CellSize);
            if (fromTurning[index] > fromTurning[deepest]) {
                deepest = index;
            }
            // Visits the neighbours across corners too, so cells that touch only diagonally belong
            // to one notch. The bounds are clamped before they are used, as row - 1 would wrap
            // round at row 0.
            for (size_t next_row = row > 0 ? row - 1 : 0; next_row <= std::min(row + 1, _rows - 1); ++next_row) {
                for (size_t next_column = column > 0 ? column - 1 : 0;
                     next_column <= std::min(column + 1, _columns - 1); ++next_column) {
                    const size_t next = Index(next_column, next_row);
                    if (isNotch[next] && _notchOf[next] < 0) {
                        // Marked on joining the queue and not on leaving it, so that a cell with
                        // several neighbours in the notch is queued and counted once.
                        _notchOf[next] = id;
                        queue.push_back(next);
                    }
                }
            }
        }
        notch.deepest = Centre(deepest);
        notch.depth = depthOf(deepest);
        // The nearest place where a ship can turn, searched for about the deepest point.
        const auto span = static_cast<size_t>(Math::CeilToInt(Root(fromTurning[deepest]))) + 1;
        const size_t column = deepest % _columns;
        const size_t row = deepest / _columns;
        float nearest = Math::Infinity;
        for (size_t near_row = row > span ? row - span : 0; near_row < std::min(row + span + 1, _rows); ++near_row) {
            for (size_t near_column = column > span ? column - span : 0;
                 near_column < std::min(column + span + 1, _columns); ++near_column) {
                const size_t near = Index(near_column, near_row);
                const float distance = Vector2::Distance(Centre(near), notch.deepest);
                // The window reaches at least as far as the known distance to the nearest turning
                // place, so that place lies within it. Equal distances keep the first one found.
                if (canTurn[near] && distance < nearest) {
                    nearest = distance;
                    notch.mouth = Centre(near);
                }
            }
        }
        _notches.push_back(notch);
        _extents.push_back(extent);
    }

    // Bends of the shore are left as they are; the notches are put deepest first.
    std::vector<int> order(_notches.size());
    std::iota(order.begin(), order.end(), 0);
    std::erase_if(order, [&](int notch) { return _notches[static_cast<size_t>(notch)].depth < LeastDepth; });
    std::ranges::sort(order, std::greater{}, [&](int notch) { return _notches[static_cast<size_t>(notch)].depth; });
    // Old numbers to new ones. If three notches are 3, 9 and 5 deep and only the first is under
    // LeastDepth, this becomes -1, 0, 1. Cells of a dropped notch turn to -1 below and count as
    // open water from then on. Notches and extents must be reordered together, since both are
    // looked up by the same number.
    std::vector<int> renamed(_notches.size(), -1);
    std::vector<Notch> notches;
    std::vector<Cells> extents;
    for (const int notch : order) {
        renamed[static_cast<size_t>(notch)] = static_cast<int>(notches.size());
        notches.push_back(_notches[static_cast<size_t>(notch)]);
        extents.push_back(_extents[static_cast<size_t>(notch)]);
    }
    for (int& notch : _notchOf) {
        notch = notch >= 0 ? renamed[static_cast<size_t>(notch)] : -1;
    }
    _notches = std::move(notches);
    _extents = std::move(extents);
}

// Asks whether the middle of a ship's turning circle fits here. A point that the circle merely
// sweeps can give false.
bool ShoreNotches::CanTurnAt(Vector2 point) const {
    const Vector2 cell = (point - _origin) / CellSize;
    if (_canTurn.empty() || cell.x < 0.0f || cell.y < 0.0f || cell.x >= static_cast<float>(_columns) ||
        cell.y >= static_cast<float>(_rows)) {
        return true; // Beyond the chart's margin all round the land.
    }
    return _canTurn[Index(static_cast<size_t>(cell.x), static_cast<size_t>(cell.y))];
}

bool ShoreNotches::IsNearNotch(size_t column, size_t row) const {
    // Within a few cells, a look at each is cheaper than a field of distances over the whole chart.
    const double overreach = std::pow(Overreach / CellSize, 2.0);
    const auto span = static_cast<size_t>(Overreach / CellSize);
    for (size_t near_row = row > span ? row - span : 0; near_row <= std::min(row + span, _rows - 1); ++near_row) {
        for (size_t near_column = column > span ? column - span : 0;
             near_column <= std::min(column + span, _columns - 1); ++near_column) {
            const auto across = static_cast<double>(near_column) - static_cast<double>(column);
            const auto along = static_cast<double>(near_row) - static_cast<double>(row);
            // Any notch that was kept will do, not just the one being covered, so a piece may lie
            // across a neighbouring notch.
            if (_notchOf[Index(near_column, near_row)] >= 0 && across * across + along * along <= overreach) {
                return true;
            }
        }
    }
    return false;
}

/// Halves the area until the notch's cells in each part are near enough to convex.
void ShoreNotches::Cover(std::vector<Outline>& pieces, int notch, Cells area) const {
    std::vector<Vector2> corners;
    for (size_t row = area.row0; row < area.row1; ++row) {
        for (size_t column = area.column0; column < area.column1; ++column) {
            if (_notchOf[Index(column, row)] == notch) {
                // All four corners of each cell go in, so that the outline covers whole cells and
                // even a single cell yields a square.
                corners.insert(corners.end(), {Corner(column, row), Corner(column + 1, row), Corner(column, row + 1),
                                               Corner(column + 1, row + 1)});
            }
        }
    }
    if (corners.empty()) {
        return;
    }
    std::vector<Vector2> outline = ConvexOutline(std::move(corners));
    bool isNearEnough = true;
    for (size_t row = area.row0; row < area.row1 && isNearEnough; ++row) {
        for (size_t column = area.column0; column < area.column1 && isNearEnough; ++column) {
            const size_t index = Index(column, row);
            // A cell spoils the piece only if it is open water, beyond Overreach of every notch,
            // and has its centre inside the outline. Lying over land does no harm, as that is
            // solid already.
            isNearEnough = _isLand[index] || IsNearNotch(column, row) || !IsInside(outline, Centre(index));
        }
    }
    const size_t columns = area.column1 - area.column0;
    const size_t rows = area.row1 - area.row0;
    // The size limit ends the recursion: a part of at most 2 by 2 cells is taken as it is.
    // Otherwise the longer side has at least 3 cells, so neither half is empty. A part 7 wide and
    // 3 high splits into widths of 3 and 4, which share an edge but no cell.
    if (isNearEnough || std::max(columns, rows) <= 2) {
        pieces.push_back(std::move(outline));
    } else if (columns > rows) {
        const size_t half = area.column0 + columns / 2;
        Cover(pieces, notch, {area.column0, area.row0, half, area.row1});
        Cover(pieces, notch, {half, area.row0, area.column1, area.row1});
    } else {
        const size_t half = area.row0 + rows / 2;
        Cover(pieces, notch, {area.column0, area.row0, area.column1, half});
        Cover(pieces, notch, {area.column0, half, area.column1, area.row1});
    }
}

// One list for all notches, deepest first, as FindNotches has sorted them. The pieces may overlap.
std::vector<ShoreNotches::Outline> ShoreNotches::Fill() const {
    std::vector<Outline> pieces;
    for (size_t notch = 0; notch < _notches.size(); ++notch) {
        Cover(pieces, static_cast<int>(notch), _extents[notch]);
    }
    return pieces;
}

namespace {

/// The fill of each land charted so far, by a fingerprint of its footprints.
struct NotchFills {
    std::map<uint64_t, std::vector<ShoreNotches::Outline>> fills;
};

// Takes in the exact bits and the order of the coordinates. These are in the world's plane, so the
// same land in another place has a different fingerprint. The number of corners goes in after each
// outline, to tell apart the same points divided differently.
uint64_t Fingerprint(const std::vector<ShoreNotches::Outline>& footprints) {
    uint64_t hash = 14695981039346656037ull;
    for (const ShoreNotches::Outline& footprint : footprints) {
        for (const Vector2 point : footprint) {
            for (const float coordinate : {point.x, point.y}) {
                hash = (hash ^ std::bit_cast<uint32_t>(coordinate)) * 1099511628211ull;
            }
        }
        hash = (hash ^ footprint.size()) * 1099511628211ull;
    }
    return hash;
}

std::vector<ShoreNotches::Outline> FillFor(std::vector<ShoreNotches::Outline> footprints) {
    // The reference stays good while other entries are added, as a map does not move its elements.
    // What is added to fill below is therefore kept for the next call.
    std::vector<ShoreNotches::Outline>& fill = PerRun<NotchFills>().fills[Fingerprint(footprints)];
    if (!fill.empty() || footprints.empty()) {
        return fill;
    }
    // The prisms reach a little way out over open water, and may make small corners of their own there.
    for (int round = 0; round < 3; ++round) {
        // The pieces of earlier rounds are among the footprints by now and count as land, so each
        // round finds only what is still cramped. This is why footprints is taken by value: it
        // grows here, while fill gets the new pieces alone.
        const std::vector<ShoreNotches::Outline> pieces =
            ShoreNotches(footprints, PerRun<ShipCatalogue>().longestHull).Fill();
        if (pieces.empty()) {
            break;
        }
        fill.insert(fill.end(), pieces.begin(), pieces.end());
        footprints.insert(footprints.end(), pieces.begin(), pieces.end());
    }
    return fill;
}

} // namespace

void CloseShoreNotches(GameObject& land) {
    using namespace Corvane::Layers;
    GameObject& fill = land.CreateChild("Notches");
    fill.SetLayer(Shoal);
    const Vector3 offset = land.GetTransform().Position();
    // The outlines are complete before the first piece is made, so the new colliders do not count
    // as footprints in this pass. Shoals count as land just as obstacles do.
    for (const ShoreNotches::Outline& outline : FillFor(ShoreNotches::Footprints(land, {Obstacle, Shoal}))) {
        // The count is read before the child is added, so the names start at Notch_0.
        GameObject& piece = fill.CreateChild(fmt::format("Notch_{}", fill.GetTransform().ChildCount()));
        piece.SetLayer(Shoal);
        auto& collider = piece.AddComponent<ConvexCollider>();
        for (const Vector2 corner : outline) {
            // Each corner gives a lower and an upper point, so an outline of five corners becomes
            // a prism of ten points.
            collider.points.push_back(Vector3::FromXZ(corner, -FillDepth) - offset);
            collider.points.push_back(Vector3::FromXZ(corner, FillHeight) - offset);
        }
    }
}

} // namespace Content
