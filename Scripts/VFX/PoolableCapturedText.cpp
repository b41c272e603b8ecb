/*
 * Shows a label over a moving target or a fixed world point, pops it in and takes it away after a
 * delay. SetTarget and SetTargetPosition each clear what the other has set, so Update has one
 * source to follow. PlayAnimation starts the timer that ends in ReturnToPool; without it the label
 * stays until somebody returns it.
 */
#include "Scripts/VFX/PoolableCapturedText.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTweens.h"
#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/UI/WorldFollower.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/VFX/WorldLayer.h"

namespace Corvane::VFX {

using namespace Engine;

namespace {

constexpr Vector2 OffsetFromPoint{0.0f, 220.0f};
constexpr float PopSeconds = 0.5f;
constexpr float StartScale = 0.5f;

} // namespace

// Defined here because the header only declares WorldFollower, and the unique_ptr needs the
// complete type to delete it.
PoolableCapturedText::PoolableCapturedText() = default;
PoolableCapturedText::~PoolableCapturedText() = default;

void PoolableCapturedText::SetTarget(Ref<Transform> target) {
    _target = target;
    _staticPosition.reset();
    TryPlaceOnWorldLayer(*this, *_screenManager);
    // Built on first use and kept through the pool, so later uses only change its target.
    if (_follower == nullptr) {
        _follower = std::make_unique<UI::WorldFollower>(RectTransform::Of(*this), *_screenManager);
    }
    _follower->SetTarget(target, {0.0f, heightOffset});
    GetGameObject().SetActive(true);
}

void PoolableCapturedText::SetTargetPosition(Vector3 position) {
    _target = nullptr;
    _staticPosition = position;
    TryPlaceOnWorldLayer(*this, *_screenManager);
    GetGameObject().SetActive(true);
}

void PoolableCapturedText::PlayAnimation(float duration) {
    // A return timer left from an earlier call would take the label away too soon.
    KillTweens();
    canvasGroup->SetAlpha(0.0f);
    _fadeTween = Tweens::Fade(canvasGroup, 1.0f, PopSeconds);
    textMesh->GetTransform().SetLocalScale(Vector3::One * StartScale);
    // OutBack overshoots, so the text grows a little past full size before it settles.
    _scaleTween = Tweens::Scale(textMesh->GetTransform(), 1.0f, PopSeconds).SetEase(Ease::OutBack);
    _delayedReturnTween =
        Tweens::DelayedCall(this, duration, {this, &PoolableCapturedText::ReturnToPool}).SetUnscaled();
}

void PoolableCapturedText::ReturnToPool() {
    _target = nullptr;
    _staticPosition.reset();
    KillTweens();
    ReturnFromWorldLayer(*this);
}

void PoolableCapturedText::Update() {
    if (_staticPosition) {
        // Projected again on each update, so the label stays over its point when the camera moves.
        RectTransform::Of(*this).SetAnchoredPosition(_screenManager->WorldToCanvasPosition(*_staticPosition) +
                                                     OffsetFromPoint);
    } else if (_target) {
        _follower->UpdateMovement();
    }
}

void PoolableCapturedText::KillTweens() const {
    _fadeTween.Kill();
    _scaleTween.Kill();
    _delayedReturnTween.Kill();
}

} // namespace Corvane::VFX
