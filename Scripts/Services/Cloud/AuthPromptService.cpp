/*
 * Opens the sign-in dialog for an anonymous player once the threshold has been reached.
 * OnThresholdReached marks the prompt as due and tries at once; later calls to TryShowPrompt can
 * deliver it if that try found no dialog. A stored flag stops repeats across launches, a member
 * flag within one.
 */
#include "Scripts/Services/Cloud/AuthPromptService.h"

#include "Engine/Core/Log.h"
#include "Scripts/Saves/Core/SaveService.h"
#include "Scripts/Services/Cloud/AuthService.h"
#include "Scripts/UI/Dialogs/AuthPromptDialog.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"

namespace Corvane::Services::Cloud {

using namespace Engine;

namespace {

constexpr std::string_view ShownKey = "AuthPrompt_Shown";

} // namespace

bool AuthPromptService::HasPromptBeenShown() {
    return Saves::SaveService::LoadInt(ShownKey) == 1;
}

void AuthPromptService::OnThresholdReached() {
    Log::Info(fmt::format("[AuthPrompt] OnThresholdReached | IsAnonymous={}", _authService->IsAnonymous()));
    if (_authService->IsAnonymous()) {
        _shouldShowPrompt = true;
        TryShowPrompt();
    }
}

void AuthPromptService::TryShowPrompt() {
    Log::Info(fmt::format(
        "[AuthPrompt] TryShowPrompt | ShouldShowPrompt={} | IsAnonymous={} | _promptShown={} | HasPromptBeenShown={}",
        _shouldShowPrompt, _authService->IsAnonymous(), _promptShown, HasPromptBeenShown()));
    if (!_shouldShowPrompt || _promptShown || HasPromptBeenShown() || !_authService->IsAnonymous()) {
        return;
    }
    // The prompt stays due on failure because the flags change only after the dialog has opened.
    // Setting them earlier would use up the single prompt unseen.
    if (!_dialogsManager->OpenDialog<UI::Dialogs::AuthPromptDialog>()) {
        Log::Warning("[AuthPrompt] Dialog not available yet, will retry on next TryShowPrompt call");
        return;
    }
    _shouldShowPrompt = false;
    _promptShown = true;
    Saves::SaveService::SaveInt(ShownKey, 1);
}

} // namespace Corvane::Services::Cloud
