/*
 * Moves the proxy with the ship and picks the camera offset from the ship's speed and whether it
 * fights. Each tick first places the proxy, then shifts the near and far offsets, then smooths the
 * speed, and finally blends the offset from all of these. Two timed blends can replace the
 * ordinary smoothing: a glide back when the proxy is away from the ship on entry, and a recovery
 * of the offset alone after an entry close by or a sudden loss of speed.
 */
#include "Scripts/Camera/Transitions/PlayerFollowTransition.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/CameraFollow.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Camera/Transitions/TransitionProgress.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Units/Player/PlayerController.h"

namespace Corvane::CameraSystem::Transitions {

using namespace Engine;

namespace {

// Up to this distance the proxy goes straight to the ship, and only the offset is eased.
constexpr float GlideMinDistance = 1.0f;

Vector3 CruisingOffset(const PlayerFollowTransitionSo& config, const Ship::Data::ShipModel& ship) {
    // With a widening of 0.5, a base of (0, 40, -20) and a maximum of (0, 80, -40) give (0, 60,
    // -30).
    return Vector3::Lerp(ship.baseCameraOffset, ship.maxCameraOffset, Math::Clamp01(config.cruiseWidening));
}

} // namespace

PlayerFollowTransition::PlayerFollowTransition(const PlayerFollowTransitionSo& config,
                                               Ref<Units::Player::PlayerController> player, Ref<Transform> followTarget,
                                               Ref<Rigidbody> playerRigidbody, const Ship::Data::ShipModel& shipModel)
    : _config(&config),
      _player(player),
      _followTarget(followTarget),
      _playerRigidbody(playerRigidbody),
      _shipModel(&shipModel),
      _currentMinOffset(shipModel.baseCameraOffset),
      _currentMaxOffset(CruisingOffset(config, shipModel)) {}

void PlayerFollowTransition::OnEnter(Camera&, CameraFollow& follow, Transform& proxy) {
    _isReturning = _followTarget && Vector3::Distance(proxy.Position(), _followTarget->Position()) > GlideMinDistance;
    if (_isReturning) {
        _returnElapsed = 0.0f;
        _startProxyPosition = proxy.Position();
        _startOffset = follow.followOffset;
        // The glide blends the offset itself, so an unfinished recovery must not take over with
        // its old start once the glide ends.
        _offsetReturnActive = false;
    } else {
        StartOffsetRecovery(follow.followOffset);
    }
    // Seeding both speeds with the present one keeps the first tick from seeing a jolt that did
    // not happen.
    _prevSpeed = _playerRigidbody ? _playerRigidbody->LinearVelocity().Magnitude() : 0.0f;
    _smoothedSpeed = _prevSpeed;
}

void PlayerFollowTransition::Tick(Camera&, CameraFollow& follow, Transform& proxy) {
    if (!_playerRigidbody || !_followTarget) {
        return;
    }
    // This has to come first: it advances the return clock and flag that NextOffset reads in the
    // same tick.
    MoveProxy(proxy);
    UpdateReach();
    UpdateSpeed(follow.followOffset);
    follow.followOffset = NextOffset(follow.followOffset);
}

void PlayerFollowTransition::MoveProxy(Transform& proxy) {
    Vector3 position = _followTarget->Position();
    if (_isReturning) {
        _returnElapsed += Time::DeltaTime();
        // The goal is the ship's present position, so the glide ends on the ship even while it
        // sails on.
        position = Vector3::Lerp(_startProxyPosition, position, SmoothProgress(_returnElapsed, _config->returnTime));
        _isReturning = _returnElapsed < _config->returnTime;
    }
    proxy.SetPosition(position);
}

void PlayerFollowTransition::UpdateReach() {
    const bool isInCombat = _player && _player->IsInCombat();
    // In a fight even a ship at rest is seen from halfway out.
    const Vector3 wantedMin =
        Vector3::Lerp(_shipModel->baseCameraOffset, _shipModel->maxCameraOffset, isInCombat ? 0.5f : 0.0f);
    const Vector3 wantedMax = isInCombat ? _shipModel->maxCameraOffset : CruisingOffset(*_config, *_shipModel);
    // A share of the remaining way, so the configured time is a pace and not an end. At 0.02 s a
    // frame, 2 s gives a share of 0.01, which has covered about 63 percent after those 2 s.
    const float share = Time::DeltaTime() / (isInCombat ? _config->smoothTime : _config->combatTransitionTime);
    _currentMinOffset = Vector3::Lerp(_currentMinOffset, wantedMin, share);
    _currentMaxOffset = Vector3::Lerp(_currentMaxOffset, wantedMax, share);
}

void PlayerFollowTransition::UpdateSpeed(Vector3 presentOffset) {
    const float speed = _playerRigidbody->LinearVelocity().Magnitude();
    // The maximum lets the value rise at once but fall slowly. When the speed drops from 10 to 4,
    // a frame of 0.02 s at a rate of 1.5 leaves 9.82.
    _smoothedSpeed =
        std::max(speed, Math::Lerp(_smoothedSpeed, speed, Time::DeltaTime() * _config->speedSmoothDownRate));
    // A recovery under way is not restarted, or a series of bumps would keep putting off its end.
    if (_prevSpeed - speed > _config->speedDropThreshold && !_offsetReturnActive) {
        StartOffsetRecovery(presentOffset);
    }
    _prevSpeed = speed;
}

void PlayerFollowTransition::StartOffsetRecovery(Vector3 presentOffset) {
    _offsetReturnActive = true;
    _offsetReturnElapsed = 0.0f;
    _offsetReturnStart = presentOffset;
}

Vector3 PlayerFollowTransition::NextOffset(Vector3 presentOffset) {
    // At half of speedForMaDistance the goal lies midway between the two offsets. That speed must
    // not be zero, as it is the divisor.
    const Vector3 desired =
        Vector3::Lerp(_currentMinOffset, _currentMaxOffset, _smoothedSpeed / _shipModel->speedForMaDistance);
    if (_isReturning) {
        return Vector3::Lerp(_startOffset, desired, SmoothProgress(_returnElapsed, _config->returnTime));
    }
    if (_offsetReturnActive) {
        _offsetReturnElapsed += Time::DeltaTime();
        _offsetReturnActive = _offsetReturnElapsed < _config->offsetReturnTime;
        return Vector3::Lerp(_offsetReturnStart, desired,
                             SmoothProgress(_offsetReturnElapsed, _config->offsetReturnTime));
    }
    // With a smoothTime of 0.2, a gap of 10 shrinks to 8 and then to 6.4 in two calls.
    return Vector3::Lerp(presentOffset, desired, _config->smoothTime);
}

} // namespace Corvane::CameraSystem::Transitions
