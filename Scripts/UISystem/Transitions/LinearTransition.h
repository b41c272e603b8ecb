#pragma once

#include "Scripts/UISystem/Transitions/ITransition.h"

namespace UISystem::Transitions {

/// A transition that moves one value at a steady rate, frame by frame.
class LinearTransition : public ITransition {
public:
    bool InTransition() const override { return _inTransition; }
    void InterruptTransition() override { _inTransition = false; }

protected:
    explicit LinearTransition(float animationDuration) : _animationDuration(animationDuration) {}

    /// Calls back with exactly 0 in the first frame and exactly 1 in the last.
    Engine::Routine Animate(Engine::Callback<float> apply);

private:
    float _animationDuration;
    bool _inTransition = false;
};

} // namespace UISystem::Transitions
