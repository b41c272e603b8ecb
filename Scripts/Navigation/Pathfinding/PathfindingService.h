#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Navigation/Pathfinding/IPathfindingService.h"

namespace Corvane::Navigation::Grid {
class NavigationGrid;
}

namespace Corvane::Game {
class Wind;
}

namespace Corvane::Navigation::Pathfinding {

/// An A* search over the navigation grid that tacks around the wind's source. It leans towards its goal, so it is quick
/// and its paths are short, though not always the shortest.
class PathfindingService final : public IPathfindingService {
public:
    PathfindingService(Grid::NavigationGrid& grid, Game::Wind& wind);

    bool TryBuildPath(Engine::Vector3 startWorld, Engine::Vector3 endWorld, std::vector<Engine::Vector3>& worldPath,
                      float upwindAngle, float maxRadiusSqr) override;

private:
    struct Node {
        size_t heapIndex = 0;
        Engine::Vector2Int position;
        int costFromStart = 0; ///< In steps, straight or diagonal.
        int heuristic = 0;
        const Node* parent = nullptr;
        bool inFrontier = false;
        bool closed = false;
        int resetId = 0; ///< The search that it last took part in.

        int TotalCost() const { return costFromStart + heuristic; }
    };

    /// Fresh, if this search has not met it yet.
    Node& GetNode(Engine::Vector2Int cell);
    void Reach(Node& node, const Node* from, Engine::Vector2Int goal);
    void RebuildPath(const Node& end, std::vector<Engine::Vector3>& worldPath) const;

    Node& Pop();
    void SiftUp(size_t index);
    void SiftDown(size_t index);
    void Swap(size_t a, size_t b);

    Engine::Ref<Grid::NavigationGrid> _grid;
    Game::Wind* _wind;
    std::vector<Node*> _heap;
    std::vector<Node> _nodeGrid;
    int _currentRunId = 0;
};

} // namespace Corvane::Navigation::Pathfinding
