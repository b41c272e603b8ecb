#include "Tools/Drive/Autoplay/Navigator.h"

#include "Engine/Scene/SceneManager.h"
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

Vector3 Navigator::NextPoint(Vector3 here, Vector3 there) {
    const double now = _driver->GetClock().Elapsed();
    if (Apart(there, _destination) > ReplanDistance || now - _plannedAt > ReplanSeconds) {
        Plan(here, there);
        _plannedAt = now;
    }
    while (!_path.empty() && Apart(_path.front(), here) < PassedDistance) {
        _path.erase(_path.begin());
    }
    return _path.empty() ? there : _path.front();
}

void Navigator::Plan(Vector3 here, Vector3 there) {
    _destination = there;
    _path = WayBetween(here, there);
}

} // namespace Drive::Autoplay
