#pragma once

#include "Scripts/Hand/TutorialHand.h"

namespace Hand::Strategies {

/// Puts the hand in a place, where its own animation does the pointing.
class AnimationStrategy final : public IHandStrategy {
public:
    AnimationStrategy(TutorialHand& hand, Engine::Vector2 targetPosition, float angle) : _hand(&hand) {
        hand.Place(targetPosition, angle);
    }

    void Execute() override {
        _hand->ToggleSprite(true);
        _hand->EnableAnimator();
    }

    void Stop() override { _hand->Withdraw(); }

private:
    TutorialHand* _hand; // It owns its strategy.
};

} // namespace Hand::Strategies
