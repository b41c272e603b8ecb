#pragma once

#include "Engine/Tween/Tween.h"
#include "Scripts/Hand/TutorialHand.h"

namespace Hand::Strategies {

/// Pokes at a place, back and forth along the finger.
class PointerStrategy final : public IHandStrategy {
public:
    PointerStrategy(TutorialHand& hand, Engine::Vector2 targetPosition, float angle, float animationDuration,
                    float animationDistance);

    void Execute() override;
    void Stop() override;

private:
    TutorialHand* _hand;      // It owns its strategy.
    float _animationDuration; ///< Seconds each way.
    float _animationDistance;
    Engine::Tween _tween;
};

} // namespace Hand::Strategies
