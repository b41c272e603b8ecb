/*
 * Connects the close and background buttons to HideDialog, then leaves the transition and the
 * registration to the base class.
 */
#include "Scripts/UISystem/Dialogs/SimpleDialog.h"

#include "Engine/UI/Button.h"

namespace UISystem::Dialogs {

using namespace Engine;

void SimpleDialog::Awake() {
    closeButton->OnClick.Add(this, &SimpleDialog::HideDialog);
    backgroundButton->OnClick.Add(this, &SimpleDialog::HideDialog);
    SimpleDialogWithTransition::Awake();
}

} // namespace UISystem::Dialogs
