/*
 * Turns clicks on the two buttons into the selector's own events, and lets its owner hide each
 * arrow or block both.
 */
#include "Scripts/UI/ArrowSelector.h"

#include "Engine/UI/Button.h"

namespace Corvane::UI {

using namespace Engine;

void ArrowSelector::Awake() {
    nextButton->OnClick.Add(this, &ArrowSelector::InvokeNext);
    prevButton->OnClick.Add(this, &ArrowSelector::InvokePrevious);
}

// Hiding switches the whole button object off, whereas SetButtonsInteractable leaves it active.
void ArrowSelector::SetNextVisible(bool visible) {
    nextButton->GetGameObject().SetActive(visible);
}

void ArrowSelector::SetPrevVisible(bool visible) {
    prevButton->GetGameObject().SetActive(visible);
}

void ArrowSelector::SetButtonsInteractable(bool interactable) {
    nextButton->SetInteractable(interactable);
    prevButton->SetInteractable(interactable);
}

} // namespace Corvane::UI
