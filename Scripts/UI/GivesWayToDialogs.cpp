/*
 * Keeps the yielding objects hidden while a tracked dialog is open. Opened and Closed follow the
 * manager's events, and LateUpdate drops dialogs that vanished without one.
 */
#include "Scripts/UI/GivesWayToDialogs.h"

#include "Scripts/UISystem/Dialogs/DialogsManager.h"

#include <algorithm>

namespace Corvane::UI {

using namespace Engine;
using UISystem::Dialogs::BaseDialog;

// Construct must have run by now, as the manager is used without a null test.
void GivesWayToDialogs::Awake() {
    _dialogs->OnOpenDialog.Add(this, &GivesWayToDialogs::Opened);
    _dialogs->OnCloseDialog.Add(this, &GivesWayToDialogs::Closed);
}

void GivesWayToDialogs::OnDestroy() {
    _dialogs->OnOpenDialog.RemoveAll(this);
    _dialogs->OnCloseDialog.RemoveAll(this);
}

void GivesWayToDialogs::Opened(BaseDialog& dialog) {
    _open.emplace_back(dialog);
    Show(false);
}

void GivesWayToDialogs::Closed(BaseDialog& dialog) {
    // Removes every entry for this dialog, so one that was reported open twice is gone after one
    // close.
    std::erase_if(_open, [&](const Ref<BaseDialog>& open) { return !open || open.Get() == &dialog; });
    Show(_open.empty());
}

void GivesWayToDialogs::LateUpdate() {
    // A dialog that went with its scene, or was hidden without a word, stands over nothing any more.
    std::erase_if(_open,
                  [](const Ref<BaseDialog>& open) { return !open || !open->GetGameObject().IsActiveInHierarchy(); });
    // The flag limits this to the moment of change; otherwise the objects would be switched on
    // again each frame, whatever else had hidden them.
    if (_givingWay && _open.empty()) {
        Show(true);
    }
}

void GivesWayToDialogs::Show(bool shown) {
    _givingWay = !shown;
    for (const Ref<GameObject>& object : yielding) {
        if (object) {
            object->SetActive(shown);
        }
    }
}

} // namespace Corvane::UI
