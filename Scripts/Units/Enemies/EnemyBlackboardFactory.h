#pragma once

#include "Scripts/Units/Enemies/Waypoints.h"

#include <memory>

namespace Corvane::Game {
class Blackboard;
}

namespace Corvane::Interfaces {
class IShipSpawner;
}

namespace Corvane::Navigation {
class NavigationAgent;
}

namespace Corvane::Strategies::Input {
class IDesiredDirectionInputStrategy;
}

namespace Corvane::Units::Enemies {

class EnemyController;

namespace EnemyBlackboardFactory {

/// All that a ship's states need to know, except its target, which the search writes later.
std::unique_ptr<Game::Blackboard> Create(EnemyController& controller, Navigation::NavigationAgent& agent,
                                         Strategies::Input::IDesiredDirectionInputStrategy& input,
                                         const Waypoints& waypoints, Interfaces::IShipSpawner& spawner);

} // namespace EnemyBlackboardFactory

} // namespace Corvane::Units::Enemies
