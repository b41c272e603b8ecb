#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Camera/ICameraTransition.h"
#include "Scripts/Camera/Transitions/CameraTransitionConfigs.h"

namespace Corvane::CameraSystem::Transitions {

/// Stays behind while the ship sails through a gate, changing its height and turning to look that way. It never ends by
/// itself.
class GateCinematicTransition final : public ICameraTransition {
public:
    GateCinematicTransition(const GateCinematicTransitionSO& config, Engine::Ref<Engine::Transform> target)
        : _config(&config), _target(target) {}

    void OnEnter(Engine::Camera& camera, Engine::CameraFollow& follow, Engine::Transform& proxy) override;
    void OnExit(Engine::Camera& camera, Engine::CameraFollow& follow) override;
    void Tick(Engine::Camera& camera, Engine::CameraFollow& follow, Engine::Transform& proxy) override;

private:
    const GateCinematicTransitionSO* _config;
    Engine::Ref<Engine::Transform> _target;
    float _startPitch = 0.0f;
};

} // namespace Corvane::CameraSystem::Transitions
