/*
 * Raises one of two events for the player's answer and then hides the dialog.
 */
#include "Scripts/UI/Dialogs/AuthPromptDialog.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Scripts/UISystem/Transitions/ScaleTransition.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;

void AuthPromptDialog::Awake() {
    SetTransition(std::make_shared<UISystem::Transitions::ScaleTransition>(GetRectTransform(), animationDuration));
    confirmButton->OnClick.Add(this, &AuthPromptDialog::Confirm);
    declineButton->OnClick.Add(this, &AuthPromptDialog::Decline);
    BaseDialog::Awake();
}

void AuthPromptDialog::Confirm() {
    // Both buttons go dead before the listeners run, so no second answer can follow while the
    // dialog closes.
    confirmButton->SetInteractable(false);
    declineButton->SetInteractable(false);
    OnConfirmed.Raise();
    HideDialog();
}

void AuthPromptDialog::Decline() {
    Log::Info("[AuthPromptDialog] User declined secondary auth");
    // Listeners are called before the dialog starts to hide.
    OnDeclined.Raise();
    HideDialog();
}

} // namespace Corvane::UI::Dialogs
