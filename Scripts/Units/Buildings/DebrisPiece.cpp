/*
 * Runs one block from launch to disappearance. While active it falls under extra gravity until it
 * drops below height 0 or its time runs out; either starts the fade, which ends by switching the
 * object off. Launching restarts the timers but not the pose, so a reset has to come between two
 * launches.
 */
#include "Scripts/Units/Buildings/DebrisPiece.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/Time.h"
#include "Scripts/PoolingSystem/MappedPools/VFXPool.h"
#include "Scripts/VFX/PoolableVFX.h"

namespace Corvane::Units::Buildings {

using namespace Engine;

namespace {

constexpr ShaderProperty BaseColorId = "_BaseColor";
constexpr float SplashHeight = 0.01f;

} // namespace

void DebrisPiece::Launch() {
    _isActive = true;
    _isFading = false;
    _fallbackTimer = fallbackLifetime;
    _fadeTimer = fadeDuration;
    SetAlpha(1.0f);
}

void DebrisPiece::ResetPiece() {
    _isActive = false;
    _isFading = false;
    // Clears the speeds as well as the pose, or the block would carry its old motion into the next
    // launch.
    if (pieceRigidbody) {
        pieceRigidbody->SetLinearVelocity(Vector3::Zero);
        pieceRigidbody->SetAngularVelocity(Vector3::Zero);
    }
    if (_hasStartPose) {
        GetTransform().SetLocalPosition(_startLocalPos);
        GetTransform().SetLocalRotation(_startLocalRot);
    }
    SetAlpha(1.0f);
}

void DebrisPiece::StartFade() {
    _isFading = true;
    _fadeTimer = fadeDuration;
}

void DebrisPiece::SetAlpha(float alpha) {
    const MaterialPtr material = pieceRenderer ? pieceRenderer->GetMaterial() : nullptr;
    if (material != nullptr) {
        // Materials differ in the name of their colour property, so the base colour is used where
        // it exists and the general one otherwise.
        const ShaderProperty color = material->HasProperty(BaseColorId) ? BaseColorId : Material::ColorId;
        // Writes the alpha to this renderer's overrides and leaves the material's own colour as it
        // is.
        pieceRenderer->overrides.SetColor(color, material->GetColor(color).WithAlpha(alpha));
    }
}

void DebrisPiece::Awake() {
    _startLocalPos = GetTransform().LocalPosition();
    _startLocalRot = GetTransform().LocalRotation();
    _hasStartPose = true;
}

void DebrisPiece::Update() {
    if (!_isActive) {
        return;
    }
    // Returning here also keeps the splash to one for each launch, since the height is not tested
    // again once the fade has begun.
    if (_isFading) {
        Fade();
        return;
    }
    if (GetTransform().Position().y < 0.0f) {
        Splash();
        StartFade();
    }
    _fallbackTimer -= Time::DeltaTime();
    if (_fallbackTimer <= 0.0f) {
        StartFade();
    }
}

void DebrisPiece::FixedUpdate() {
    if (_isActive && pieceRigidbody) {
        // Adds only what is missing beyond the body's normal gravity: a multiplier of 3 adds 2
        // more, and 1 adds nothing.
        pieceRigidbody->AddForce(Physics::Gravity * (gravityMultiplier - 1.0f), ForceMode::Acceleration);
    }
}

void DebrisPiece::Fade() {
    _fadeTimer -= Time::DeltaTime();
    // With 0.2 of 0.8 seconds left, the alpha is 0.25.
    SetAlpha(Math::InverseLerp(0.0f, fadeDuration, _fadeTimer));
    if (_fadeTimer <= 0.0f) {
        _isActive = false;
        GetGameObject().SetActive(false);
    }
}

void DebrisPiece::Splash() const {
    if (const auto splash =
            vfxPool != nullptr ? vfxPool->GetFromPool<VFX::PoolableVFX>(VFX::VFXType::WaterSplash) : nullptr) {
        // The block is already below the surface by now, so the splash is lifted to just above
        // height 0.
        splash->Play(GetTransform().Position().WithY(SplashHeight), 1.0f);
    }
}

} // namespace Corvane::Units::Buildings
