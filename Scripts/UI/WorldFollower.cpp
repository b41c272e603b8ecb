/*
 * Projects a world point into the rectangle of the widget's parent, adds the offset and lift, and
 * eases the anchored position towards the result. SetTarget only stores the target and arms a
 * snap, so the owner has to keep calling UpdateMovement or MoveTowards for the widget to move.
 */
#include "Scripts/UI/WorldFollower.h"

#include "Engine/Scene/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

namespace Corvane::UI {

using namespace Engine;

namespace {
constexpr float FollowRate = 15.0f; ///< Per second.
}

WorldFollower::WorldFollower(RectTransform& transform, const UISystem::Screens::ScreenManager& screenManager)
    : _transform(transform), _screenManager(&screenManager) {}

void WorldFollower::SetTarget(Ref<Transform> target, Vector2 offset) {
    _target = target;
    _offset = offset;
    // Without this the widget would glide over from wherever the previous target had left it.
    _needsSnap = true;
}

void WorldFollower::UpdateMovement() {
    if (_target) {
        MoveTowards(_target->Position());
    }
}

// Leaves the lift out of the rest position, so a widget that has settled under a lift of 20 gives
// about (0, 20).
Vector2 WorldFollower::FromRest() const {
    if (!_target) {
        return Vector2::Zero;
    }
    const Vector2 rest = _screenManager->WorldToCanvasPosition(_target->Position(), _transform->ParentRect()) + _offset;
    return _transform->AnchoredPosition() - rest;
}

void WorldFollower::MoveTowards(Vector3 worldPosition) {
    // Measured on the canvas itself, since the bounds are half the canvas size. The lift does not
    // count here.
    _isOutOfScreen = _screenManager->IsPointOffScreen(_screenManager->WorldToCanvasPosition(worldPosition) + _offset);

    // Under a notch the parent is not centred on the canvas.
    Vector2 position =
        _screenManager->WorldToCanvasPosition(worldPosition, _transform->ParentRect()) + _offset + Vector2{0.0f, _lift};
    // The exchange uses up the snap, so just one move jumps. After that, a frame of 1/60 s covers
    // 15/60, a quarter of the remaining distance.
    if (!std::exchange(_needsSnap, false)) {
        position = Vector2::Lerp(_transform->AnchoredPosition(), position, FollowRate * Time::DeltaTime());
    }
    _transform->SetAnchoredPosition({Math::Round(position.x), Math::Round(position.y)});
}

} // namespace Corvane::UI
