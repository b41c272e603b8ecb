#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/Vector3.h"

namespace Corvane::CameraSystem::Transitions {

// The tuning of the camera's four transitions. Times are seconds.

struct PlayerFollowTransitionSo final : Engine::DataAsset {
    /// The share of its way that the offset covers each frame; and the time in which the view widens for a fight.
    float smoothTime = 0.2f;
    float combatTransitionTime = 2.0f; ///< In which it narrows again.
    float returnTime = 1.5f;           ///< Of the glide back to the ship.
    float offsetReturnTime = 3.0f;     ///< Of the offset's recovery after a jolt.
    float speedDropThreshold = 3.0f;   ///< Losing more speed than this in a frame is a jolt.
    float speedSmoothDownRate = 1.5f;  ///< Per second.
    /// The share of the way out to the far view that full speed takes the camera while no foe is near, 0..1. A fight
    /// goes all the way, to keep the foes abeam in sight; on a plain passage the ship stays large enough to be seen.
    float cruiseWidening = 1.0f;
};

struct FocusCameraTransitionSO final : Engine::DataAsset {
    float transitionTime = 1.5f;
    float holdDuration = 2.0f;
    Engine::Vector3 focusOffset{0.0f, 60.0f, -35.0f};
};

struct IdleCameraTransitionSO final : Engine::DataAsset {
    float idleDelay = 7.0f;
    float zoomInDuration = 7.0f;
    float zoomOutDuration = 1.0f;
    Engine::Vector3 idleOffset{8.0f, 30.0f, -15.0f}; ///< Only its direction counts.
    float idleDistanceRatio = 0.7f;
    Engine::Vector3 idleRotationOffset; ///< Euler angles.
    /// Each of these three keeps the scene's own value while it is 0.
    float idleFarClipPlane = 0.0f;
    float idleFogMinDistance = 0.0f;
    float idleFogScale = 0.0f;
};

struct GateCinematicTransitionSO final : Engine::DataAsset {
    float smoothSpeed = 2.0f; ///< Per second.
    float targetHeight = 25.0f;
};

} // namespace Corvane::CameraSystem::Transitions
