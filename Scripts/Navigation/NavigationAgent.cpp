/*
 * Turns a destination into a list of world points and steers the helm towards them one by one.
 * Both ways of setting a destination end in BuildPath, which refills the list and resets the
 * index; Update then moves the index along and, if asked to, checks the points ahead against the
 * grid. Init must come first, since planning and steering use the ship and the helm. A finished
 * path stays in the list with the index past its end, which is how it differs from no path.
 */
#include "Scripts/Navigation/NavigationAgent.h"

#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Extensions/FloatExtensions.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/Navigation/Pathfinding/IPathfindingService.h"
#include "Scripts/Strategies/Input/IDesiredDirectionInputStrategy.h"

namespace Corvane::Navigation {

using namespace Engine;

namespace {

constexpr float PathfindInterval = 0.15f; ///< Seconds between looks along the path.
constexpr float ArriveDistance = 17.0f;
constexpr size_t BlockCheckLookAhead = 3; ///< Points beyond the one being sailed to.
constexpr float EscapeFanAngle = 45.0f;

} // namespace

NavigationAgent::NavigationAgent(Pathfinding::IPathfindingService& pathfinder, Grid::NavigationGrid& grid)
    : _pathfinder(&pathfinder), _grid(grid) {}

void NavigationAgent::Init(Transform& ship, Strategies::Input::IDesiredDirectionInputStrategy& input, float upwindAngle,
                           float maxWorldRadius, bool rerouteOnObstacle) {
    _transform = ship;
    _input = &input;
    _upwindAngle = upwindAngle;
    _maxWorldRadius = maxWorldRadius;
    _rerouteOnObstacle = rerouteOnObstacle;
    // Passed along with the grid queries so that the ship's own cells do not count as obstacles.
    _selfGridItem = ship.GetComponent<Items::IDynamicNavigationGridItem>();
}

void NavigationAgent::SetDestination(Vector3 destination) {
    const Vector3 point = ClampToWorld(destination);
    // An open point is kept exactly; only a blocked one is replaced by a cell's centre.
    BuildPath(IsBlocked(point) ? NearestFreeCenter(point) : point);
}

void NavigationAgent::SetEscapeDestination(const Transform& target, float escapeRadius) {
    const Vector3 position = _transform->Position();
    const Vector3 away = (position - target.Position()).Normalized();
    Vector3 best = position;
    float bestSqrDistance = 0.0f;
    // Tries straight away from the target, then 45 degrees to either side. In open water straight
    // ahead wins: 30 from the target with a radius of 100, it ends about 130 away, the others
    // about 123. A side wins when the world's edge or an obstacle pulls the straight point back.
    for (const float turn : {0.0f, EscapeFanAngle, -EscapeFanAngle}) {
        const Vector3 point = ClampToWorld(position + Quaternion::AngleAxis(turn, Vector3::Up) * away * escapeRadius);
        // Cells outside the grid count as unblocked, so without this check such a point would be
        // accepted as open water.
        if (!_grid->IsInsideGrid(_grid->WorldToGrid(point))) {
            continue;
        }
        const Vector3 candidate = NearestFreeCenter(point);
        const float sqrDistance = (candidate - target.Position()).SqrMagnitude();
        if (sqrDistance > bestSqrDistance) {
            best = candidate;
            bestSqrDistance = sqrDistance;
        }
    }
    SetDestination(best);
}

void NavigationAgent::Update() {
    if (_pathIndex >= _worldPath.size()) {
        return;
    }
    const Vector3 offset = _worldPath[_pathIndex] - _transform->Position();
    _input->SetDesiredDirection(offset.Normalized());
    // The index moves on after the heading is set, so the turn to the next point comes one step
    // later. After the last point the helm keeps its heading until a new path or Dispose.
    if (offset.SqrMagnitude() <= FloatExtensions::GetSqr(ArriveDistance)) {
        ++_pathIndex;
    }
    if (_rerouteOnObstacle) {
        RerouteIfBlocked();
    }
}

void NavigationAgent::Dispose() {
    _worldPath.clear();
    _pathIndex = 0;
    if (_input != nullptr) {
        _input->SetDesiredDirection(Vector3::Zero);
    }
}

Vector3 NavigationAgent::CurrentTarget() const {
    return _pathIndex < _worldPath.size() ? _worldPath[_pathIndex] : _transform->Position();
}

Vector3 NavigationAgent::NearestOpenWater() const {
    return NearestFreeCenter(_transform->Position());
}

bool NavigationAgent::IsDirectionBlocked(Vector3 from, Vector3 direction, float checkDistance) const {
    // Only the point at that distance is tested, not the water on the way to it.
    return IsBlocked(from + direction.Normalized() * checkDistance);
}

void NavigationAgent::BuildPath(Vector3 destination) {
    _pathIndex = 0;
    const float maxRadiusSqr = _maxWorldRadius > 0.0f ? FloatExtensions::GetSqr(_maxWorldRadius) : Math::Infinity;
    if (!_pathfinder->TryBuildPath(_transform->Position(), destination, _worldPath, _upwindAngle, maxRadiusSqr)) {
        // Keeps the list from being empty, which the size() - 1 below depends on.
        _worldPath.assign(1, destination);
    }
    for (Vector3& point : _worldPath) {
        point = ClampToWorld(point);
    }
    // Clamping can bring two points to the same spot on the rim.
    for (size_t index = _worldPath.size() - 1; index > 0; --index) {
        // Going from back to front keeps the indices still to come valid after an erase. The later
        // point of a close pair goes, so the first one always stays.
        if ((_worldPath[index] - _worldPath[index - 1]).SqrMagnitude() < 1.0f) {
            _worldPath.erase(_worldPath.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

void NavigationAgent::RerouteIfBlocked() {
    _pathfindTimer -= Time::FixedDeltaTime;
    if (_pathfindTimer > 0.0f) {
        return;
    }
    _pathfindTimer = PathfindInterval;
    // Update has returned already if the path is empty, so size() - 1 cannot wrap. With 10 points
    // and index 4, points 4 to 7 are checked; with the index just past the end, none are.
    const size_t last = std::min(_pathIndex + BlockCheckLookAhead, _worldPath.size() - 1);
    for (size_t index = _pathIndex; index <= last; ++index) {
        if (IsBlocked(_worldPath[index])) {
            // The last point is passed by value, so it survives BuildPath overwriting the list.
            BuildPath(_worldPath.back());
            return;
        }
    }
}

Vector3 NavigationAgent::ClampToWorld(Vector3 point) const {
    if (_maxWorldRadius <= 0.0f || point.SqrMagnitude() <= FloatExtensions::GetSqr(_maxWorldRadius)) {
        return point;
    }
    // Pulls the point towards the world's origin and keeps its height: with a radius of 1000,
    // (1200, 5, 1600) becomes (600, 5, 800).
    return (point.Horizontal().Normalized() * _maxWorldRadius).WithY(point.y);
}

bool NavigationAgent::IsBlocked(Vector3 point) const {
    return _grid->IsCellBlocked(_grid->WorldToGrid(point), _selfGridItem.Get());
}

Vector3 NavigationAgent::NearestFreeCenter(Vector3 point) const {
    return _grid->GridToWorldCenter(_grid->FindNearestFreeCell(_grid->WorldToGrid(point), _selfGridItem.Get()));
}

} // namespace Corvane::Navigation
