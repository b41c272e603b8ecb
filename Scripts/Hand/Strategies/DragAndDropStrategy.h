#pragma once

#include "Engine/Scene/Routine.h"
#include "Scripts/Hand/TutorialHand.h"

namespace Hand::Strategies {

/// Drags from one place to another, over and over.
class DragAndDropStrategy final : public Engine::Object, public IHandStrategy {
public:
    DragAndDropStrategy(TutorialHand& hand, Engine::Vector2 startPosition, Engine::Vector2 endPosition,
                        float animationDuration)
        : _hand(&hand),
          _startPosition(startPosition),
          _endPosition(endPosition),
          _animationDuration(animationDuration) {}

    void Execute() override;
    void Stop() override;

private:
    Engine::Routine Repeat();

    TutorialHand* _hand; // It owns its strategy.
    Engine::Vector2 _startPosition;
    Engine::Vector2 _endPosition;
    float _animationDuration; ///< Seconds of one drag.
    Engine::RoutineHandle _routine;
};

} // namespace Hand::Strategies
