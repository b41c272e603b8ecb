/*
 * Offers two events that button clicks raise through InvokeNext and InvokePrevious, which other
 * code can also call to step without a click.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
}

namespace Corvane::UI {

/// A pair of arrows for leafing through the shipyard.
class ArrowSelector final : public Engine::Component {
public:
    Engine::Event<> OnNextClicked;
    Engine::Event<> OnPreviousClicked;
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::Button> prevButton;

    void InvokeNext() { OnNextClicked.Raise(); }
    void InvokePrevious() { OnPreviousClicked.Raise(); }
    void SetNextVisible(bool visible);
    void SetPrevVisible(bool visible);
    void SetButtonsInteractable(bool interactable);

private:
    // Subscribes to both buttons, so they must be assigned by then.
    void Awake() override;
};

} // namespace Corvane::UI
