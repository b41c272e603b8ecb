#include "Scripts/Navigation/Pathfinding/PathfindingService.h"

#include "Scripts/Game/Wind.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"

#include <algorithm>

namespace Corvane::Navigation::Pathfinding {

using namespace Engine;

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
                Vector3::Dot(upwind, (there - here).Normalized()) <= upwindDot) {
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
