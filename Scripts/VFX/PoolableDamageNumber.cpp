/*
 * Shows a number that climbs from a world point while it fades in, holds and fades out, then
 * returns itself to the pool. The order is Setup, SetWorldPosition, and PlayAnimation only if the
 * placing succeeded. Update drives the climb in game time, while the return is timed in real
 * seconds.
 */
#include "Scripts/VFX/PoolableDamageNumber.h"

#include "Engine/Scene/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTweens.h"
#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/VFX/WorldLayer.h"

#include <utility>

namespace Corvane::VFX {

using namespace Engine;

namespace {

constexpr float FadeInShare = 0.3f;
constexpr float LongestFadeIn = 0.15f; // Seconds.
constexpr float FadeOutShare = 0.5f;

} // namespace

void PoolableDamageNumber::Setup(int amount, Color color, Vector2 jitterOffset) {
    textMesh->SetText(std::to_string(amount));
    textMesh->SetColor(color);
    _jitterOffset = jitterOffset;
}

bool PoolableDamageNumber::SetWorldPosition(Vector3 worldPosition) {
    if (!TryPlaceOnWorldLayer(*this, *_screenManager)) {
        // This also calls OnReturned, so whoever counts the numbers on show learns that this one
        // is gone.
        ReturnToPool();
        return false;
    }
    _worldPosition = worldPosition;
    _isActive = true;
    _elapsed = 0.0f;
    // Placed before it is activated, so a reused number does not appear where the last one ended.
    Place(0.0f);
    GetGameObject().SetActive(true);
    return true;
}

void PoolableDamageNumber::PlayAnimation(float duration) {
    _duration = duration;
    // For 0.9 seconds the share would be 0.27, so the cap of 0.15 applies. The fade out takes
    // 0.45, which leaves 0.3 to hold. Below 0.5 seconds the share is the smaller one.
    const float fadeIn = std::min(FadeInShare * duration, LongestFadeIn);
    const float fadeOut = FadeOutShare * duration;
    canvasGroup->SetAlpha(0.0f);
    _fadeTween = Tweens::Sequence(this)
                     .Append(Tweens::Fade(canvasGroup, 1.0f, fadeIn))
                     .AppendInterval(duration - fadeIn - fadeOut)
                     .Append(Tweens::Fade(canvasGroup, 0.0f, fadeOut));
    _delayedReturnTween =
        Tweens::DelayedCall(this, duration, {this, &PoolableDamageNumber::ReturnToPool}).SetUnscaled();
}

void PoolableDamageNumber::ReturnToPool() {
    _isActive = false;
    _jitterOffset = Vector2::Zero;
    _delayedReturnTween.Kill();
    _fadeTween.Kill();
    // The callback is emptied before it runs, so the next use of this pooled number cannot release
    // the slot of an earlier target.
    std::exchange(OnReturned, nullptr)();
    ReturnFromWorldLayer(*this);
}

void PoolableDamageNumber::Update() {
    if (_isActive) {
        _elapsed += Time::DeltaTime();
        // A duration of 0 counts as finished, which avoids dividing by it.
        Place(_duration > 0.0f ? Math::Clamp01(_elapsed / _duration) : 1.0f);
    }
}

void PoolableDamageNumber::Place(float progress) const {
    // With the default distances, progress 0.5 lifts the number by 60 + 45 = 105.
    const Vector2 lift{0.0f, heightOffset + progress * riseDistance};
    RectTransform::Of(*this).SetAnchoredPosition(_screenManager->WorldToCanvasPosition(_worldPosition) + _jitterOffset +
                                                 lift);
}

} // namespace Corvane::VFX
