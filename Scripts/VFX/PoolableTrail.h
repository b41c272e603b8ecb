#pragma once

#include "Scripts/VFX/PooledEffect.h"

namespace Engine {
class TrailRenderer;
}

namespace Corvane::VFX {

/// The streak behind a ball. It is not the ball's child, so that it can fade after the ball has gone.
class PoolableTrail : public PooledEffect<PoolableTrail> {
public:
    Engine::Ref<Engine::TrailRenderer> trailRenderer;

    /// Follows the target, as wide and as long as that is large.
    virtual void Play(Engine::Transform& target);
    /// Stops following, and returns once it has faded.
    virtual void ReturnToPool();

protected:
    /// Ends any fade, and jumps to the target. An empty one leaves the trail where it is.
    void Follow(Engine::Ref<Engine::Transform> target);

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void HideTrail();
    Engine::Routine Fade();

    Engine::Ref<Engine::Transform> _target;
    float _widthPerScale = 0.0f;
    float _timePerScale = 0.0f;
    bool _pendingClear = false;
};

} // namespace Corvane::VFX
