/*
 * Fades the dialog through its canvas group, and switches its background and content objects on
 * and off separately from the dialog's own object.
 */
#include "Scripts/UISystem/Dialogs/FadeDialog.h"

#include "Scripts/UISystem/Transitions/FadeTransition.h"

namespace UISystem::Dialogs {

using namespace Engine;

void FadeDialog::Awake() {
    BaseDialog::Awake();
    SetTransition(std::make_shared<Transitions::FadeTransition>(canvasGroup, animationDuration));
}

void FadeDialog::ShowDialog(const Callback<>& onEnd) {
    GetGameObject().SetActive(true); // First, since waking hides the content.
    SetContentActive(true);
    BaseDialog::ShowDialog(onEnd);
}

void FadeDialog::HideDialog() {
    // The dialog's object stays active until the fade has run out, so OnClose still comes later
    // than the content's disappearance.
    BaseDialog::HideDialog();
    SetContentActive(false);
}

void FadeDialog::SetContentActive(bool isActive) const {
    backgroundGO->SetActive(isActive);
    if (dialogGO) {
        dialogGO->SetActive(isActive);
    }
}

} // namespace UISystem::Dialogs
