#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Camera/ICameraTransition.h"
#include "Scripts/Camera/Transitions/CameraTransitionConfigs.h"

#include <memory>

class CustomJoystick;

namespace Engine {
class Rigidbody;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::Units::Player {
class PlayerController;
}

namespace Corvane::CameraSystem::Transitions {
class IdleCameraTransition;
}

namespace Corvane::CameraSystem {

/// Directs the sea's camera, on whose object it sits, through one transition at a time. By default it follows the
/// player, and it leans in when the screen is left alone.
class CameraController final : public Engine::Component {
public:
    const Transitions::PlayerFollowTransitionSo* playerFollowConfig = nullptr;
    const Transitions::FocusCameraTransitionSO* focusConfig = nullptr;
    const Transitions::IdleCameraTransitionSO* idleConfig = nullptr; ///< Optional.
    Engine::Ref<Engine::Transform> proxyTarget;

    void Construct(CustomJoystick* joystick, UISystem::Screens::ScreenManager& screenManager);

    void InitPlayerFollow(Engine::Ref<Units::Player::PlayerController> player,
                          Engine::Ref<Engine::Transform> followTarget, Engine::Ref<Engine::Rigidbody> playerRigidbody,
                          const Ship::Data::ShipModel& shipModel);
    /// Flies there, holds, and comes back.
    void FocusOn(Engine::Ref<Engine::Transform> target);
    /// The shot of a gate crossing, which lasts until the scene ends.
    void NextLocation(const Transitions::GateCinematicTransitionSO* config, Engine::Ref<Engine::Transform> endPoint);
    void ReturnToDefault();
    /// After a teleport of the ship.
    void SnapToFollowTarget();
    /// Null is allowed.
    void SetTransition(std::shared_ptr<ICameraTransition> transition);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool HasRig() const { return _rigCamera && _rigFollow && proxyTarget; }
    void UpdateIdleTimer();
    void ActivateIdle();
    void CancelIdle();
    void OnIdleComplete();
    void HandleFirstTouch();
    void SetIdleUiVisible(bool isVisible);

    Engine::Ref<CustomJoystick> _joystick;
    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    Engine::Ref<Engine::Camera> _rigCamera;
    Engine::Ref<Engine::CameraFollow> _rigFollow;
    Engine::Ref<Engine::Transform> _followTarget;
    std::shared_ptr<ICameraTransition> _currentTransition;
    std::shared_ptr<ICameraTransition> _defaultTransition;
    std::shared_ptr<Transitions::IdleCameraTransition> _idleTransition; ///< Null unless idle.
    float _idleTimer = 0.0f;
};

} // namespace Corvane::CameraSystem
