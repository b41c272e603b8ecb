#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Corvane::Navigation::Grid {
class NavigationGrid;
}

namespace Corvane::Navigation::Items {
class IDynamicNavigationGridItem;
}

namespace Corvane::Navigation::Pathfinding {
class IPathfindingService;
}

namespace Corvane::Strategies::Input {
class IDesiredDirectionInputStrategy;
}

namespace Corvane::Navigation {

/// The navigator of a ship that the game steers: it plans a path to a destination, and at each of its owner's steps
/// tells the helm where to head. When there is no path it heads straight for the destination.
class NavigationAgent {
public:
    /// How far ahead a fighting ship looks for something in its way.
    static constexpr float ObstacleCheckDistance = 15.0f;

    NavigationAgent(Pathfinding::IPathfindingService& pathfinder, Grid::NavigationGrid& grid);

    /// The input must last for as long as the agent is used. A world radius of 0 means no limit.
    void Init(Engine::Transform& ship, Strategies::Input::IDesiredDirectionInputStrategy& input, float upwindAngle,
              float maxWorldRadius, bool rerouteOnObstacle);

    /// A point beyond the world's edge or on something else is moved to the nearest open water.
    void SetDestination(Engine::Vector3 destination);
    /// Plans to a point about this far from the ship, and as far as it can be from the target.
    void SetEscapeDestination(const Engine::Transform& target, float escapeRadius);
    /// One steering step, which counts as one physics step.
    void Update();
    /// Forgets the path and lets go of the helm.
    void Dispose();

    bool HasPath() const { return !_worldPath.empty(); }
    bool IsPathFinished() const { return HasPath() && _pathIndex >= _worldPath.size(); }
    /// The point being sailed to, or else where the ship is.
    Engine::Vector3 CurrentTarget() const;
    /// The middle of the nearest cell that nothing else holds: where a ship that has run onto land finds water.
    Engine::Vector3 NearestOpenWater() const;
    bool IsDirectionBlocked(Engine::Vector3 from, Engine::Vector3 direction, float checkDistance) const;

private:
    void BuildPath(Engine::Vector3 destination);
    void RerouteIfBlocked();
    Engine::Vector3 ClampToWorld(Engine::Vector3 point) const;
    bool IsBlocked(Engine::Vector3 point) const;
    Engine::Vector3 NearestFreeCenter(Engine::Vector3 point) const;

    Pathfinding::IPathfindingService* _pathfinder;
    Engine::Ref<Grid::NavigationGrid> _grid;
    std::vector<Engine::Vector3> _worldPath;
    Engine::Ref<Engine::Transform> _transform;
    Strategies::Input::IDesiredDirectionInputStrategy* _input = nullptr;
    float _upwindAngle = 0.0f;
    float _maxWorldRadius = 0.0f;
    bool _rerouteOnObstacle = false;
    Engine::Ref<Items::IDynamicNavigationGridItem> _selfGridItem;
    size_t _pathIndex = 0;
    float _pathfindTimer = 0.0f;
};

} // namespace Corvane::Navigation
