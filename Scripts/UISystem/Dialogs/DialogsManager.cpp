/*
 * Looks dialogs up by concrete type and keeps a stack of the open stackable ones, setting the time
 * scale to 0 when the first is pushed and back to 1 when the last is removed. Opening subscribes
 * to the dialog's OnClose, and the handler undoes the subscription and the stack entry once the
 * hide has finished.
 */
#include "Scripts/UISystem/Dialogs/DialogsManager.h"

#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"

namespace UISystem::Dialogs {

using namespace Engine;

void DialogsManager::CloseDialog(BaseDialog& dialog, const Callback<>& onClose) {
    if (Find(dialog.ConcreteType())) {
        dialog.Hide(onClose);
    }
}

void DialogsManager::RegisterDialog(BaseDialog& dialog) {
    if (!Find(dialog.ConcreteType())) {
        // Assigned by index, so that an entry whose dialog has been destroyed is overwritten.
        _dialogs[dialog.ConcreteType()] = dialog;
        dialog.GetGameObject().SetActive(false);
    }
}

void DialogsManager::ClearDialogs() {
    _dialogsStack.clear();
    _dialogs.clear();
    PauseGame(false);
}

Ref<BaseDialog> DialogsManager::Find(TypeKey type) const {
    const auto found = _dialogs.find(type);
    return found != _dialogs.end() ? found->second : nullptr;
}

void DialogsManager::Open(BaseDialog& dialog) {
    if (dialog.stackable) {
        // Only the first entry pauses. With two dialogs open, closing either one leaves the stack
        // filled and the pause in place.
        if (_dialogsStack.empty()) {
            PauseGame(true);
        }
        _dialogsStack.emplace_back(dialog);
        // Drawn over its siblings, as the newest dialog.
        dialog.GetTransform().SetAsLastSibling();
    }
    dialog.OnClose.Add(this, &DialogsManager::HandleDialogClosed);
    dialog.ShowDialog();
    OnOpenDialog.Raise(dialog);
}

void DialogsManager::HandleDialogClosed(BaseDialog& dialog) {
    dialog.OnClose.Remove(this, &DialogsManager::HandleDialogClosed);
    OnCloseDialog.Raise(dialog);

    // The entry may be gone by now, since ClearDialogs empties the stack without unsubscribing
    // from the dialogs.
    const auto stacked = std::find(_dialogsStack.begin(), _dialogsStack.end(), &dialog);
    if (dialog.stackable && stacked != _dialogsStack.end()) {
        _dialogsStack.erase(stacked);
        if (_dialogsStack.empty()) {
            PauseGame(false);
        }
    }
}

void DialogsManager::PauseGame(bool pause) {
    Time::SetTimeScale(pause ? 0.0f : 1.0f);
}

} // namespace UISystem::Dialogs
