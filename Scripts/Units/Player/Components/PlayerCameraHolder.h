#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class CameraFollow;
class Rigidbody;
} // namespace Engine

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::Units::Player {
class PlayerController;
}

namespace Corvane::Units::Player::Components {

/// Pulls a follow camera back with speed and in combat, for a scene that has no camera director. Idle before Init.
class PlayerCameraHolder final : public Engine::Component {
public:
    Engine::Ref<Engine::CameraFollow> camera;
    float smoothTime = 0.2f;           ///< Seconds to widen for combat; also the share of the way moved in each frame.
    float combatTransitionTime = 2.0f; ///< Seconds to close in again.

    void Init(PlayerController& player, Engine::Rigidbody& root, const Ship::Data::ShipModel& shipModel);

private:
    void LateUpdate() override;

    Engine::Ref<PlayerController> _player;
    Engine::Ref<Engine::Rigidbody> _root;
    Engine::Vector3 _baseOffset;
    Engine::Vector3 _maxOffset;
    Engine::Vector3 _combatMinOffset;
    Engine::Vector3 _currentMinOffset;
    float _speedForMaxDistance = 20.0f;
};

} // namespace Corvane::Units::Player::Components
