#pragma once

#include "Scripts/Camera/Transitions/CameraTransitionConfigs.h"
#include "Scripts/EnvironmentVisual/SceneQualitySetup.h"

namespace Content {

/// The lens of the sea's camera and the tuning of its moves, from Data/Camera.json. Reach it with
/// `PerRun<CameraCatalogue>()`.
struct CameraCatalogue {
    float pitch = 0.0f;
    float horizontalFieldOfView = 0.0f;
    Corvane::RenderPipelineAsset quality;
    Corvane::CameraSystem::Transitions::PlayerFollowTransitionSo follow;
    Corvane::CameraSystem::Transitions::FocusCameraTransitionSO focus;
    Corvane::CameraSystem::Transitions::IdleCameraTransitionSO idle;
    Corvane::CameraSystem::Transitions::GateCinematicTransitionSO gate;

    CameraCatalogue();

    /// The follow offset that shows the target in the middle of the screen from this far away.
    Engine::Vector3 OffsetAt(float distance) const;
};

} // namespace Content
