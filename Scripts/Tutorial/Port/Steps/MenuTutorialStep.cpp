/*
 * Leads from a menu button's copy into a dialog, points at an item there and judges the result
 * when the dialog closes. Closing it either completes the step or starts it over from the button.
 */
#include "Scripts/Tutorial/Port/Steps/MenuTutorialStep.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Hand/TutorialHand.h"

namespace Corvane::Tutorial::Port::Steps {

using namespace Engine;

MenuTutorialStep::MenuTutorialStep(Hand::TutorialHand& hand, RectTransform& container, Ref<Button> button,
                                   Ref<ITutorialTargetDialog> targetDialog, std::function<bool()> completeCondition)
    : PortTutorialStep(hand, container),
      _button(button),
      _targetDialog(targetDialog),
      _completeCondition(std::move(completeCondition)) {}

void MenuTutorialStep::Begin() {
    _buttonClone = CopyButton(*_button, {this, &MenuTutorialStep::OpenShop});
    _targetDialog->OnClosed.Add(this, &MenuTutorialStep::HandleShopClosed);
}

void MenuTutorialStep::Cleanup() {
    if (_targetDialog) {
        _targetDialog->OnClosed.RemoveAll(this);
    }
    Discard(std::exchange(_buttonClone, nullptr));
}

void MenuTutorialStep::OpenShop() {
    if (_targetDialog.As<Component>()->IsActiveAndEnabled()) {
        return; // Touches pass through the shop while it fades.
    }
    _button->OnClick.Raise();
    // The step is not a component, so the hand runs the routine for it.
    _hand->StartRoutine(PointAtItem());
}

Routine MenuTutorialStep::PointAtItem() {
    co_await NextFrame(); // Until the shop is laid out.
    if (const Ref<RectTransform> item = _targetDialog->TutorialItemRect()) {
        PointAt(*item);
    } else {
        OnAbandoned.Raise();
    }
}

void MenuTutorialStep::HandleShopClosed() {
    // Comes first because Begin adds the close handler and a copy anew; without it both would pile
    // up. An armory closed with the dock still empty, for example, leads back to Begin.
    Cleanup();
    if (_completeCondition()) {
        Complete();
    } else {
        Begin();
    }
}

} // namespace Corvane::Tutorial::Port::Steps
