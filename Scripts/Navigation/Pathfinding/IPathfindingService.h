#pragma once

#include "Engine/Core/Vector3.h"

#include <vector>

namespace Corvane::Navigation::Pathfinding {

/// Finds a way that a sailing ship can take.
class IPathfindingService {
public:
    virtual ~IPathfindingService() = default;

    /// Fills the path with cell centres, from the start's cell to the end's; without a way it is left empty. No step
    /// heads within upwindAngle degrees of the wind's source, or further from the world's origin than the radius.
    virtual bool TryBuildPath(Engine::Vector3 startWorld, Engine::Vector3 endWorld,
                              std::vector<Engine::Vector3>& worldPath, float upwindAngle, float maxRadiusSqr) = 0;
};

} // namespace Corvane::Navigation::Pathfinding
