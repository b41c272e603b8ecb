#pragma once

namespace Engine {
class Camera;
class CameraFollow;
class Transform;
} // namespace Engine

namespace Corvane::CameraSystem {

/// One way of moving the sea's camera, which follows a proxy at an offset.
class ICameraTransition {
public:
    virtual ~ICameraTransition() = default;

    virtual void OnEnter(Engine::Camera& camera, Engine::CameraFollow& follow, Engine::Transform& proxy) = 0;
    virtual void OnExit(Engine::Camera&, Engine::CameraFollow&) {}
    /// After every frame's updates.
    virtual void Tick(Engine::Camera& camera, Engine::CameraFollow& follow, Engine::Transform& proxy) = 0;
};

} // namespace Corvane::CameraSystem
