#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Camera/ICameraTransition.h"
#include "Scripts/Camera/Transitions/CameraTransitionConfigs.h"

namespace Engine {
class Rigidbody;
}

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::Units::Player {
class PlayerController;
}

namespace Corvane::CameraSystem::Transitions {

/// Keeps the player's ship in the middle of the picture, from further away the faster it sails and while it fights.
class PlayerFollowTransition final : public ICameraTransition {
public:
    PlayerFollowTransition(const PlayerFollowTransitionSo& config, Engine::Ref<Units::Player::PlayerController> player,
                           Engine::Ref<Engine::Transform> followTarget, Engine::Ref<Engine::Rigidbody> playerRigidbody,
                           const Ship::Data::ShipModel& shipModel);

    void OnEnter(Engine::Camera& camera, Engine::CameraFollow& follow, Engine::Transform& proxy) override;
    void Tick(Engine::Camera& camera, Engine::CameraFollow& follow, Engine::Transform& proxy) override;

private:
    void MoveProxy(Engine::Transform& proxy);
    void UpdateReach();
    void UpdateSpeed(Engine::Vector3 presentOffset);
    void StartOffsetRecovery(Engine::Vector3 presentOffset);
    Engine::Vector3 NextOffset(Engine::Vector3 presentOffset);

    const PlayerFollowTransitionSo* _config;
    Engine::Ref<Units::Player::PlayerController> _player;
    Engine::Ref<Engine::Transform> _followTarget;
    Engine::Ref<Engine::Rigidbody> _playerRigidbody;
    const Ship::Data::ShipModel* _shipModel;
    Engine::Vector3 _currentMinOffset; ///< At rest.
    Engine::Vector3 _currentMaxOffset; ///< At full speed.
    float _prevSpeed = 0.0f;
    float _smoothedSpeed = 0.0f;

    // The glide back from somewhere else.
    bool _isReturning = false;
    float _returnElapsed = 0.0f;
    Engine::Vector3 _startProxyPosition;
    Engine::Vector3 _startOffset;

    // The slow recovery of the offset, which keeps a collision from jerking the view.
    bool _offsetReturnActive = false;
    float _offsetReturnElapsed = 0.0f;
    Engine::Vector3 _offsetReturnStart;
};

} // namespace Corvane::CameraSystem::Transitions
