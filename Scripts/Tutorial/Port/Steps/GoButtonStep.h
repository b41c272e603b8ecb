/*
 * Declares a step that keeps two buttons: the original, whose click it raises, and the copy that
 * it shows.
 */
#pragma once

#include "Scripts/Tutorial/Port/Steps/PortTutorialStep.h"

namespace Corvane::Tutorial::Port::Steps {

/// Sends the player to sea.
class GoButtonStep final : public PortTutorialStep {
public:
    GoButtonStep(Hand::TutorialHand& hand, Engine::RectTransform& container, Engine::Ref<Engine::Button> goButton)
        : PortTutorialStep(hand, container), _originalButton(goButton) {}

    void Begin() override;
    void Cleanup() override;

private:
    void SetSail();

    // May be null; Begin then completes at once.
    Engine::Ref<Engine::Button> _originalButton;
    Engine::Ref<Engine::Button> _buttonClone;
};

} // namespace Corvane::Tutorial::Port::Steps
