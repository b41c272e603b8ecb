/*
 * Steers the player's ship through a list of waypoints by replacing its input with a strategy that
 * this component drives. StartFollowing takes the helm and starts FollowRoute, which awaits SailTo
 * for each waypoint in turn, then gives the helm back and reports the end. Stop cuts this short at
 * any point.
 */
#include "Scripts/Questlines/Corvane/MapTransition/CinematicWaypointFollower.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Extensions/FloatExtensions.h"
#include "Scripts/Strategies/Input/CinematicInputStrategy.h"
#include "Scripts/Units/Player/PlayerController.h"

#include <fmt/format.h>

namespace Questlines::Corvane::MapTransition {

using namespace Engine;

void CinematicWaypointFollower::StartFollowing(Ref<PlayerController> player, std::vector<Ref<Transform>> waypoints,
                                               Callback<> onFinished) {
    // Here onFinished runs before this method returns, and the ship's input is left untouched.
    if (!player || waypoints.empty()) {
        onFinished();
        return;
    }
    _player = player;
    _waypoints = std::move(waypoints);
    _onFinished = std::move(onFinished);

    _player->FinishDocking();
    _player->ToggleCinematicMode(true);
    _inputStrategy = std::make_shared<::Corvane::Strategies::Input::CinematicInputStrategy>();
    _player->OverrideInput(_inputStrategy);
    StartRoutine(FollowRoute());
}

void CinematicWaypointFollower::Stop() {
    StopAllRoutines();
    // Dropping the callback keeps an aborted route from being reported as finished. Clearing
    // _player makes a second Stop harmless.
    _onFinished = {};
    if (const Ref<PlayerController> player = std::exchange(_player, nullptr)) {
        player->RestoreInput();
        player->ToggleCinematicMode(false);
    }
}

Routine CinematicWaypointFollower::FollowRoute() {
    for (size_t index = 0; index < _waypoints.size(); ++index) {
        co_await SailTo(index);
    }
    if (_player) {
        _player->RestoreInput();
        _player->ToggleCinematicMode(false);
    }
    // Called last, so the listener finds the helm already restored; it is called even if the ship
    // has gone.
    _onFinished();
}

Routine CinematicWaypointFollower::SailTo(size_t index) {
    const Ref<Transform> waypoint = _waypoints[index];
    // The ship and the waypoint are tested again each frame, as either may vanish while the
    // routine waits. The clock starts at zero for each waypoint, so three waypoints at 10 seconds
    // each take about 30 seconds at most.
    for (float elapsed = 0.0f; _player && waypoint;) {
        const Vector3 course = (waypoint->Position() - _player->GetTransform().Position()).Horizontal();
        // Squared lengths are compared to spare a root: with a threshold of 5, the waypoint counts
        // as reached at 25 or less.
        if (course.SqrMagnitude() <= FloatExtensions::GetSqr(reachThreshold)) {
            break;
        }
        elapsed += Time::DeltaTime();
        if (elapsed >= waypointTimeout) {
            Log::Warning(fmt::format("{0}: timed out reaching waypoint {1} on {2}, skipping.",
                                     "CinematicWaypointFollower", index, waypoint->GetGameObject().Name()));
            break;
        }
        _inputStrategy->SetDesiredDirection(course.Normalized());
        co_await NextFrame();
    }
}

} // namespace Questlines::Corvane::MapTransition
