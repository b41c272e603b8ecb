#include "Scripts/Navigation/Pathfinding/PathfindingService.h"

#include "Scripts/Game/Wind.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"

#include <algorithm>

namespace Corvane::Navigation::Pathfinding {

using namespace Engine;

namespace {

/// How near a step's cosine to the wind may come to the limit, for a wind of length 1, before only the exact test
/// can tell: far more than that test's rounding, a few parts in ten million.
constexpr double Undecided = 1e-5;

/// A squared length well above that under which a direction normalises to zero.
constexpr double LongEnoughSqr = 1e-8;

/// Whether a step heads no closer to the wind's eye than the limit, a cosine: the same answer as
/// `Dot(upwind, step.Normalized()) <= limit`, which is worked out only where the two come close. The others need no
/// square root, and a search asks this of every neighbour of every cell that it takes.
bool IsOffTheWind(Vector3 upwind, double upwindLength, Vector3 step, float limit) {
    const double margin = Undecided * upwindLength;
    const auto dot = [](Vector3 a, Vector3 b) {
        return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
    };
    const double lengthSqr = dot(step, step);
    if (limit >= margin && lengthSqr > LongEnoughSqr) {
        const double along = dot(upwind, step);
        if (along <= 0.0) {
            return true;
        }
        const double below = limit - margin;
        const double above = limit + margin;
        if (along * along <= below * below * lengthSqr) {
            return true;
        }
        if (along * along >= above * above * lengthSqr) {
            return false;
        }
    }
    return Vector3::Dot(upwind, step.Normalized()) <= limit;
}

} // namespace

PathfindingService::PathfindingService(Grid::NavigationGrid& grid, Game::Wind& wind) : _grid(grid), _wind(&wind) {}

bool PathfindingService::TryBuildPath(Vector3 startWorld, Vector3 endWorld, std::vector<Vector3>& worldPath,
                                      float upwindAngle, float maxRadiusSqr) {
    worldPath.clear();
    Grid::NavigationGrid& grid = *_grid;
    const Vector2Int start = grid.WorldToGrid(startWorld);
    const Vector2Int goal = grid.WorldToGrid(endWorld);
    if (!grid.IsInsideGrid(start) || !grid.IsWalkable(goal)) {
        return false;
    }

    _nodeGrid.resize(static_cast<size_t>(grid.GridWidth()) * static_cast<size_t>(grid.GridHeight()));
    ++_currentRunId;
    _heap.clear();
    Reach(GetNode(start), nullptr, goal);

    const Vector3 upwind = -_wind->Direction();
    const auto upwindLength = static_cast<double>(upwind.Magnitude());
    // Rounding may take a dot product past 1, where an angle of 0 must still block nothing.
    const float upwindDot = upwindAngle > 0.0f ? std::cos(upwindAngle * Math::Deg2Rad) : Math::Infinity;
    while (!_heap.empty()) {
        const Node& node = Pop();
        if (node.position == goal) {
            RebuildPath(node, worldPath);
            return true;
        }
        const Vector3 here = grid.GridToWorldCenter(node.position);
        for (const Vector2Int cell : grid.GetNeighbors(node.position)) {
            const Vector3 there = grid.GridToWorldCenter(cell);
            Node& neighbor = GetNode(cell);
            if (!neighbor.closed && there.SqrMagnitude() <= maxRadiusSqr &&
                IsOffTheWind(upwind, upwindLength, there - here, upwindDot)) {
                Reach(neighbor, &node, goal);
            }
        }
    }
    return false;
}

PathfindingService::Node& PathfindingService::GetNode(Vector2Int cell) {
    Node& node = _nodeGrid[_grid->IndexOf(cell)];
    if (node.resetId != _currentRunId) {
        node = {.position = cell, .resetId = _currentRunId};
    }
    return node;
}

void PathfindingService::Reach(Node& node, const Node* from, Vector2Int goal) {
    const int cost = from != nullptr ? from->costFromStart + 1 : 0;
    if (!node.inFrontier) {
        node.heuristic = std::abs(node.position.x - goal.x) + std::abs(node.position.y - goal.y);
        node.inFrontier = true;
        node.heapIndex = _heap.size();
        _heap.push_back(&node);
    } else if (cost >= node.costFromStart) {
        return;
    }
    node.costFromStart = cost;
    node.parent = from;
    SiftUp(node.heapIndex);
}

void PathfindingService::RebuildPath(const Node& end, std::vector<Vector3>& worldPath) const {
    // Each step costs one, so the length is known: the list grows once at most.
    worldPath.reserve(worldPath.size() + static_cast<size_t>(end.costFromStart) + 1);
    for (const Node* node = &end; node != nullptr; node = node->parent) {
        worldPath.push_back(_grid->GridToWorldCenter(node->position));
    }
    std::ranges::reverse(worldPath);
}

PathfindingService::Node& PathfindingService::Pop() {
    Node& least = *_heap.front();
    Swap(0, _heap.size() - 1);
    _heap.pop_back();
    SiftDown(0);
    least.inFrontier = false;
    least.closed = true;
    return least;
}

void PathfindingService::SiftUp(size_t index) {
    while (index > 0) {
        const size_t parent = (index - 1) / 2;
        if (_heap[parent]->TotalCost() <= _heap[index]->TotalCost()) {
            return;
        }
        Swap(parent, index);
        index = parent;
    }
}

void PathfindingService::SiftDown(size_t index) {
    while (true) {
        size_t least = index;
        for (const size_t child : {2 * index + 1, 2 * index + 2}) {
            if (child < _heap.size() && _heap[child]->TotalCost() < _heap[least]->TotalCost()) {
                least = child;
            }
        }
        if (least == index) {
            return;
        }
        Swap(index, least);
        index = least;
    }
}

void PathfindingService::Swap(size_t a, size_t b) {
    std::swap(_heap[a], _heap[b]);
    _heap[a]->heapIndex = a;
    _heap[b]->heapIndex = b;
}

} // namespace Corvane::Navigation::Pathfinding
