#pragma once

#include "Engine/Core/DataAsset.h"
#include "Scripts/UISystem/Dialogs/BaseDialog.h"

#include <unordered_map>
#include <vector>

namespace UISystem::Dialogs {

/// Knows the current scene's dialogs, one of each class, and pauses the game while a stackable one that it opened is
/// up. A class that is not registered, or whose dialog is destroyed, is no error: the answer is empty.
class DialogsManager final : public Engine::DataAsset {
public:
    Engine::Event<BaseDialog&> OnOpenDialog;
    Engine::Event<BaseDialog&> OnCloseDialog;

    template <class T>
    Engine::Ref<T> OpenDialog() {
        const Engine::Ref<T> dialog = Find(Engine::TypeKeyOf<T>).template As<T>();
        if (dialog) {
            Open(*dialog);
        }
        return dialog;
    }

    /// Also finds, and registers, a dialog that has never woken.
    template <class T>
    Engine::Ref<T> GetDialog() {
        if (const Engine::Ref<T> dialog = Find(Engine::TypeKeyOf<T>).template As<T>()) {
            return dialog;
        }
        const Engine::Ref<T> found = Engine::FindInScene<T>(Engine::Inactive::Include);
        if (found) {
            RegisterDialog(*found);
        }
        return found;
    }

    template <class T>
    void CloseDialog(const Engine::Callback<>& onClose = {}) {
        if (const Engine::Ref<BaseDialog> dialog = Find(Engine::TypeKeyOf<T>)) {
            dialog->Hide(onClose);
        }
    }

    void CloseDialog(BaseDialog& dialog, const Engine::Callback<>& onClose = {});

    /// Hides the dialog, unless its class has one already: then it is left alone.
    void RegisterDialog(BaseDialog& dialog);

    /// For the end of a scene. The next one starts unpaused.
    void ClearDialogs();

    /// The open stackable dialogs, oldest first. One that was opened twice stands in it twice.
    const std::vector<Engine::Ref<BaseDialog>>& Stack() const { return _dialogsStack; }

private:
    Engine::Ref<BaseDialog> Find(Engine::TypeKey type) const;
    void Open(BaseDialog& dialog);
    void HandleDialogClosed(BaseDialog& dialog);
    static void PauseGame(bool pause);

    std::unordered_map<Engine::TypeKey, Engine::Ref<BaseDialog>> _dialogs;
    std::vector<Engine::Ref<BaseDialog>> _dialogsStack;
};

} // namespace UISystem::Dialogs
