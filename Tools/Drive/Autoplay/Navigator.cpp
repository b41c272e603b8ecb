#include "Tools/Drive/Autoplay/Navigator.h"

#include "Engine/Scene/SceneManager.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/Navigation/Items/INavigationGridItem.h"
#include "Scripts/Navigation/Pathfinding/IPathfindingService.h"
#include "Tools/Drive/Driver.h"

namespace Drive::Autoplay {

using namespace Engine;

namespace {

/// A point of the way this near counts as passed. A little more than a cell of the grid.
constexpr float PassedDistance = 18.0f;
/// A destination that has moved further than this is planned for again.
constexpr float ReplanDistance = 15.0f;
constexpr double ReplanSeconds = 4.0;
/// When the destination itself is not open water, points this much nearer are tried.
constexpr float ApproachStep = 15.0f;
constexpr int ApproachTries = 4;
constexpr float AnyRadiusSqr = 1e12f;

float Apart(Vector3 a, Vector3 b) {
    return (a - b).Horizontal().Magnitude();
}

} // namespace

std::vector<Vector3> WayBetween(Vector3 from, Vector3 to) {
    auto& pathfinder = SceneManager::SceneContainer().Resolve<Corvane::Navigation::Pathfinding::IPathfindingService>();
    const Vector3 back = (from - to).Horizontal().Normalized() * ApproachStep;
    std::vector<Vector3> way;
    for (int attempt = 0; attempt < ApproachTries; ++attempt) {
        if (pathfinder.TryBuildPath(from, to + back * static_cast<float>(attempt), way, 0.0f, AnyRadiusSqr)) {
            return way;
        }
        way.clear();
    }
    return way;
}

std::vector<Vector3> WayToLanding(Vector3 from, Vector3 place) {
    std::vector<Vector3> way = WayBetween(from, place);
    auto& grid = SceneManager::SceneContainer().Resolve<Corvane::Navigation::Grid::NavigationGrid>();
    const Vector2Int cell = grid.WorldToGrid(place);
    // Only land: a ship lying on the place is sailed at, as before, since it moves off.
    const auto* const item = grid.IsInsideGrid(cell) ? grid.GetItem(cell) : nullptr;
    if (!way.empty() || item == nullptr ||
        dynamic_cast<const Corvane::Navigation::Items::IDynamicNavigationGridItem*>(item) != nullptr) {
        return way;
    }
    const Vector2Int landing = grid.FindNearestFreeCell(cell, nullptr);
    if (landing != cell) {
        SceneManager::SceneContainer().Resolve<Corvane::Navigation::Pathfinding::IPathfindingService>().TryBuildPath(
            from, grid.GridToWorldCenter(landing), way, 0.0f, AnyRadiusSqr);
    }
    return way;
}

Vector3 Navigator::NextPoint(Vector3 here, Vector3 there) {
    return Follow(here, there, false);
}

Vector3 Navigator::NextPointAshore(Vector3 here, Vector3 place) {
    return Follow(here, place, true);
}

Vector3 Navigator::Follow(Vector3 here, Vector3 there, bool isAshore) {
    const double now = _driver->GetClock().Elapsed();
    if (Apart(there, _destination) > ReplanDistance || now - _plannedAt > ReplanSeconds) {
        Plan(here, there, isAshore);
        _plannedAt = now;
    }
    while (!_path.empty() && Apart(_path.front(), here) < PassedDistance) {
        _path.erase(_path.begin());
    }
    return _path.empty() ? there : _path.front();
}

void Navigator::Plan(Vector3 here, Vector3 there, bool isAshore) {
    _destination = there;
    _path = isAshore ? WayToLanding(here, there) : WayBetween(here, there);
}

} // namespace Drive::Autoplay
