#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {
class Animator;
}

namespace Hand {

/// A pointing finger in the interface, either raised or pressing. Its pivot is the spot that it points at.
class BaseHand : public Engine::Widget {
public:
    Engine::Ref<Engine::GameObject> fingerUpSprite;
    Engine::Ref<Engine::GameObject> fingerDownSprite;
    Engine::Ref<Engine::Animator> animator; ///< Disabled until it is asked for.

    void ToggleSprite(bool up) const;
    /// Hides both poses.
    void Disable() const;
    void EnableAnimator() const;
};

} // namespace Hand
