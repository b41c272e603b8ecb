#pragma once

#include "Engine/Core/Quaternion.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Drawable;
class Rigidbody;
} // namespace Engine

namespace PoolingSystem {
class VFXPool;
}

namespace Corvane::Units::Buildings {

/// One block of a fallen building. It drops heavily, splashes if it reaches the sea, and fades away.
class DebrisPiece final : public Engine::Component {
public:
    Engine::Ref<Engine::Rigidbody> pieceRigidbody;
    Engine::Ref<Engine::Drawable> pieceRenderer;
    PoolingSystem::VFXPool* vfxPool = nullptr;
    float fallbackLifetime = 6.0f; ///< Seconds until one that stays dry fades too.
    float fadeDuration = 0.8f;
    float gravityMultiplier = 3.0f;

    void Launch();
    /// Back to where it woke, still and opaque.
    void ResetPiece();
    void StartFade();
    void SetAlpha(float alpha);

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void Fade();
    void Splash() const;

    Engine::Vector3 _startLocalPos;
    Engine::Quaternion _startLocalRot;
    float _fallbackTimer = 0.0f;
    float _fadeTimer = 0.0f;
    bool _hasStartPose = false; ///< Its group may be reset before it has ever woken.
    bool _isActive = false;
    bool _isFading = false;
};

} // namespace Corvane::Units::Buildings
