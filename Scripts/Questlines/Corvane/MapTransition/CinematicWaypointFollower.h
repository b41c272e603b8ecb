#pragma once

#include "Engine/Scene/Component.h"

#include <memory>
#include <vector>

namespace Corvane::Strategies::Input {
class CinematicInputStrategy;
}

namespace Corvane::Units::Player {
class PlayerController;
}

namespace Questlines::Corvane::MapTransition {

/// Takes the player's helm, and sails the ship along a route.
class CinematicWaypointFollower final : public Engine::Component {
public:
    using PlayerController = ::Corvane::Units::Player::PlayerController;

    float reachThreshold = 5.0f;   ///< Measured on the water.
    float waypointTimeout = 10.0f; ///< Seconds, after which a waypoint is given up.

    /// onFinished follows however the route ends; without a ship or a route, at once.
    void StartFollowing(Engine::Ref<PlayerController> player, std::vector<Engine::Ref<Engine::Transform>> waypoints,
                        Engine::Callback<> onFinished);
    /// Gives the helm back where the ship is, without onFinished.
    void Stop();

private:
    Engine::Routine FollowRoute();
    Engine::Routine SailTo(size_t index);

    Engine::Ref<PlayerController> _player;
    std::vector<Engine::Ref<Engine::Transform>> _waypoints;
    Engine::Callback<> _onFinished;
    std::shared_ptr<::Corvane::Strategies::Input::CinematicInputStrategy> _inputStrategy;
};

} // namespace Questlines::Corvane::MapTransition
