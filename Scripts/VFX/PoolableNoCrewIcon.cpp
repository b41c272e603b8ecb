/*
 * Keeps a blinking icon over a target, at its health bar while that bar is active and at the
 * target itself otherwise. SetTarget finds the bar, makes the follower on first use and restarts
 * the blink; Update then picks one of the two places each frame. ReturnToPool empties both
 * references, so Update has nothing to move until the next SetTarget.
 */
#include "Scripts/VFX/PoolableNoCrewIcon.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Components/Health/HealthComponentWithBar.h"
#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/UI/Health/AttachedHealthBar.h"
#include "Scripts/UI/WorldFollower.h"
#include "Scripts/VFX/Blink.h"
#include "Scripts/VFX/WorldLayer.h"

namespace Corvane::VFX {

using namespace Engine;

namespace {

constexpr Vector2 OffsetFromShip{0.0f, 180.0f};
constexpr Vector2 OffsetFromBar{0.0f, 60.0f};

} // namespace

PoolableNoCrewIcon::PoolableNoCrewIcon() = default;
PoolableNoCrewIcon::~PoolableNoCrewIcon() = default;

void PoolableNoCrewIcon::SetTarget(Transform& target) {
    _target = target;
    const auto health = target.GetComponentInChildren<Components::Health::HealthComponentWithBar>();
    _hpBarTransform = health && health->HealthBar() ? &RectTransform::Of(*health->HealthBar()) : nullptr;
    // The result is not needed: without a layer the icon stays under the parent it has.
    TryPlaceOnWorldLayer(*this, *_screenManager);
    if (_follower == nullptr) {
        _follower = std::make_unique<UI::WorldFollower>(RectTransform::Of(*this), *_screenManager);
    }
    _follower->SetTarget(target, OffsetFromShip);
    GetGameObject().SetActive(true);
    // The icon is reused, so the blink of an earlier target ends before a new one starts.
    _blinkTween.Kill();
    _blinkTween = Blink(this, [this](float alpha) { canvasGroup->SetAlpha(alpha); });
}

void PoolableNoCrewIcon::ReturnToPool() {
    _target = nullptr;
    _hpBarTransform = nullptr;
    _blinkTween.Kill();
    ReturnFromWorldLayer(*this);
}

void PoolableNoCrewIcon::Update() {
    if (_hpBarTransform && _hpBarTransform->GetGameObject().IsActiveInHierarchy()) {
        RectTransform::Of(*this).SetAnchoredPosition(_hpBarTransform->AnchoredPosition() + OffsetFromBar);
    } else if (_target) {
        _follower->UpdateMovement();
    }
}

} // namespace Corvane::VFX
