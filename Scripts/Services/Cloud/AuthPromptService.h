#pragma once

#include "Engine/Core/Object.h"

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace Corvane::Services::Cloud {

class AuthService;

/// Invites an anonymous player to sign in, once in the life of an install. No installer binds it at present.
class AuthPromptService final : public Engine::Object {
public:
    AuthPromptService(const AuthService& authService, UISystem::Dialogs::DialogsManager& dialogsManager)
        : _authService(&authService), _dialogsManager(&dialogsManager) {}

    bool ShouldShowPrompt() const { return _shouldShowPrompt; }
    static bool HasPromptBeenShown();

    /// The player has made enough progress for it to be worth keeping.
    void OnThresholdReached();

    /// Shows a prompt that is due, if this scene has the dialog.
    void TryShowPrompt();

private:
    const AuthService* _authService;
    UISystem::Dialogs::DialogsManager* _dialogsManager;
    bool _shouldShowPrompt = false;
    bool _promptShown = false; ///< In this launch.
};

} // namespace Corvane::Services::Cloud
