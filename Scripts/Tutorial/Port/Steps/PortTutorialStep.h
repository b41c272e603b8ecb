#pragma once

#include "Engine/Core/Event.h"

namespace Engine {
class Button;
class Component;
class RectTransform;
} // namespace Engine

namespace Hand {
class TutorialHand;
}

namespace Corvane::Tutorial::Port::Steps {

/// One thing that a tutorial in port asks for. It lays a copy of the control to press on the veil, and points at it.
class PortTutorialStep : public Engine::Object {
public:
    Engine::Event<> OnComplete;
    /// Raised instead when it finds nothing to point at.
    Engine::Event<> OnAbandoned;

    PortTutorialStep(Hand::TutorialHand& hand, Engine::RectTransform& container);

    /// Seconds.
    virtual float DelayBeforeStart() const { return 0.0f; }
    virtual void Begin() = 0;
    /// Safe at any time, also twice and while the scene ends.
    virtual void Cleanup() = 0;

protected:
    void Complete() { OnComplete.Raise(); }
    void ShowHand(Engine::Vector2 position, float angle) const;
    /// At its centre: from below, or from the side at the bottom of the screen.
    void PointAt(const Engine::RectTransform& target) const;
    /// Covers the button, which must come from a template, with a copy that does nothing else, and points at that.
    Engine::Button& CopyButton(const Engine::Button& original, const Engine::Callback<>& onClick) const;
    /// Accepts an empty one.
    static void Discard(Engine::Ref<Engine::Component> copy);

    Engine::Ref<Hand::TutorialHand> _hand;
    Engine::Ref<Engine::RectTransform> _transform; ///< The veil's container.

private:
    Engine::Vector2 CenterOf(const Engine::RectTransform& target) const;
};

} // namespace Corvane::Tutorial::Port::Steps
