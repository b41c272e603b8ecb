/*
 * Puts an account deletion behind a typed phrase and runs it as a coroutine that may outlive the
 * popup. Each edit of the field recomputes the reset button, whose click starts the coroutine.
 * That locks the dialog through SetDeleting and suspends saving while the service works. Success
 * wipes the saves and quits, and failure unlocks the popup if it still exists.
 */
#include "Scripts/UI/Dialogs/DeleteProgressPopup.h"

#include "Engine/Core/Strings.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Scripts/Analytics/AnalyticsWrapper.h"
#include "Scripts/Saves/Core/SaveService.h"
#include "Scripts/Services/Cloud/AuthService.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;
using Saves::SaveService;

void DeleteProgressPopup::Construct(Services::Cloud::AuthService& authService,
                                    Analytics::AnalyticsWrapper& analyticsWrapper) {
    _authService = &authService;
    _analyticsWrapper = &analyticsWrapper;
}

void DeleteProgressPopup::Init() {
    cancelButton->OnClick.Add(this, &DeleteProgressPopup::HideDialog);
    resetButton->OnClick.Add(this, [this] { DeleteAccountAsync(this); });
    confirmationInputField->OnValueChanged.Add(this, &DeleteProgressPopup::UpdateResetButtonState);
}

void DeleteProgressPopup::ShowDialog(const Callback<>& onEnd) {
    confirmationInputField->SetText("");
    UpdateResetButtonState();
    SimpleDialogWithTransition::ShowDialog(onEnd);
}

void DeleteProgressPopup::HandleBackgroundTapped() {
    if (!_isDeleting) {
        HideDialog();
    }
}

void DeleteProgressPopup::UpdateResetButtonState() {
    // Outer spaces and capitals are forgiven in the input only, so the phrase constant has to stay
    // in lower case and without outer spaces, or nothing typed could match it.
    const bool isConfirmed =
        Strings::ToLowerAscii(Strings::Trim(confirmationInputField->GetText())) == ConfirmationPhrase;
    resetButton->SetInteractable(isConfirmed && !_isDeleting);
}

void DeleteProgressPopup::SetDeleting(bool isDeleting) {
    _isDeleting = isDeleting;
    cancelButton->SetInteractable(!isDeleting);
    // Has to follow the assignment to _isDeleting, from which the button's state is computed.
    UpdateResetButtonState();
}

Task<> DeleteProgressPopup::DeleteAccountAsync(Ref<DeleteProgressPopup> popup) {
    // Read before the wait, because the popup may be gone afterwards and the success branch still
    // needs it.
    Analytics::AnalyticsWrapper* const analytics = popup->_analyticsWrapper;
    const bool wasSuspended = SaveService::IsSavingSuspended(); // As it is during the boarding tutorial.
    popup->SetDeleting(true);
    SaveService::SetSavingSuspended(true);

    if (co_await popup->_authService->DeleteAccountAsync()) {
        analytics->AccountDeleted();
        SaveService::DeleteAll();
        Runtime::RequestQuit();
    } else {
        SaveService::SetSavingSuspended(wasSuspended && popup); // That tutorial ends with the popup's scene.
        if (popup) {
            popup->SetDeleting(false);
        }
    }
}

} // namespace Corvane::UI::Dialogs
