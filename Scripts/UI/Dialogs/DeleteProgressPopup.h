#pragma once

#include "Engine/Scene/Task.h"
#include "Scripts/UISystem/Dialogs/SimpleDialogWithTransition.h"

namespace Engine {
class Button;
class InputField;
} // namespace Engine

namespace Analytics {
class AnalyticsWrapper;
}

namespace Corvane::Services::Cloud {
class AuthService;
}

namespace Corvane::UI::Dialogs {

/// Deletes the account and every save, and quits, once the player has typed a phrase that nobody types by accident.
class DeleteProgressPopup final : public UISystem::Dialogs::SimpleDialogWithTransition {
public:
    static constexpr std::string_view ConfirmationPhrase = "jckrmq cu tbtuiyn qnflgcm";

    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Button> resetButton;
    Engine::Ref<Engine::InputField> confirmationInputField;

    void Construct(Services::Cloud::AuthService& authService, Analytics::AnalyticsWrapper& analyticsWrapper);

    void ShowDialog(const Engine::Callback<>& onEnd = {}) override;

private:
    void Init() override;
    void HandleBackgroundTapped() override;

    void UpdateResetButtonState();
    void SetDeleting(bool isDeleting);
    /// Not a method, so that it is carried through even if the scene ends under it.
    static Engine::Task<> DeleteAccountAsync(Engine::Ref<DeleteProgressPopup> popup);

    Services::Cloud::AuthService* _authService = nullptr;
    Analytics::AnalyticsWrapper* _analyticsWrapper = nullptr;
    bool _isDeleting = false;
};

} // namespace Corvane::UI::Dialogs
