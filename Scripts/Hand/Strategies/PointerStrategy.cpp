/*
 * Places the hand on construction, then swings it with one endless tween until Stop.
 */
#include "Scripts/Hand/Strategies/PointerStrategy.h"

#include "Engine/Tween/Tweens.h"

namespace Hand::Strategies {

using namespace Engine;

PointerStrategy::PointerStrategy(TutorialHand& hand, Vector2 targetPosition, float angle, float animationDuration,
                                 float animationDistance)
    : _hand(&hand), _animationDuration(animationDuration), _animationDistance(animationDistance) {
    hand.Place(targetPosition, angle);
}

void PointerStrategy::Execute() {
    _hand->ToggleSprite(true);
    Transform& transform = _hand->GetTransform();
    // Otherwise an earlier tween would move the same transform as the new one.
    Tweens::Kill(transform);
    // Up follows the angle set by Place, so at angle 0 and distance 20 the hand draws back 20
    // units straight down.
    const Vector3 drawnBack = transform.LocalPosition() - transform.Up() * _animationDistance;
    _tween = Tweens::LocalMove(transform, drawnBack, _animationDuration)
                 .SetEase(Ease::InOutSine)
                 .SetLoops(Tween::Endless, LoopType::Yoyo)
                 .SetUnscaled();
}

void PointerStrategy::Stop() {
    // Without a running tween, Stop leaves the hand as it is.
    if (_tween.IsActive()) {
        _tween.Kill();
        _hand->Withdraw();
    }
}

} // namespace Hand::Strategies
