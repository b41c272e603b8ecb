/*
 * Pulses an icon for as long as it is shown, and places it on a circle around the player, turned
 * towards the target.
 */
#include "Scripts/Markers/DirectionalMarker.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"

namespace Corvane::Markers {

using namespace Engine;

namespace {
constexpr float PulseSeconds = 0.7f;
constexpr float LeastSqrDirection = 0.001f;
} // namespace

void DirectionalMarker::Show(const Callback<>& callback) {
    WorldMarker::Show();
    // A second Show would otherwise run two endless pulses on one icon. The killed one may have
    // stopped half faded, hence the reset of alpha.
    Tweens::Kill(iconSprite);
    iconSprite->color.a = 1.0f;
    Tweens::Between(iconSprite, 1.0f, 0.0f, PulseSeconds, [icon = iconSprite](float alpha) {
        icon->color.a = alpha;
    }).SetLoops(Tween::Endless, LoopType::Yoyo);
    callback();
}

void DirectionalMarker::Hide() {
    Tweens::Kill(iconSprite);
    WorldMarker::Hide();
}

void DirectionalMarker::PointTo(Vector3 playerWorldPos, Vector3 targetWorldPos) {
    const Vector3 toTarget = targetWorldPos - playerWorldPos;
    // Height is ignored: from the origin to (3, 5, 4) the direction is (0.6, 0, 0.8), and the
    // default radius and offset put the arrow at (1.2, 0.25, 1.6).
    const Vector3 direction = Vector3{toTarget.x, 0.0f, toTarget.z}.Normalized();
    if (direction.SqrMagnitude() < LeastSqrDirection) {
        // With the target right above or below the player there is no direction, so the arrow
        // keeps its last pose.
        return;
    }
    GetTransform().SetPosition(playerWorldPos + direction * radiusFromPlayer + Vector3::Up * yOffset);
    pointer->SetForward(direction);
}

} // namespace Corvane::Markers
