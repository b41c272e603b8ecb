/*
 * Draws the blueprint type in Init, opens a dialog for it in OpenOffer, and leaves once that
 * dialog closes. _dialog is set only while this camp listens to the dialog, and ForgetDialog ends
 * both together.
 */
#include "Scripts/Structures/BlueprintExchangeCamp.h"

#include "Engine/Scene/Random.h"
#include "Scripts/Shops/Core/BlueprintExchangeShop.h"
#include "Scripts/UI/Dialogs/BlueprintExchangeDialog.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"

namespace Corvane::Structures {

using namespace Engine;

void BlueprintExchangeCamp::Construct(CustomJoystick& joystick, VFX::ReleaseHintService& releaseHintService,
                                      const Game::GameSettings& gameSettings,
                                      UISystem::Dialogs::DialogsManager& dialogsManager) {
    _offer.Construct(joystick, releaseHintService, gameSettings);
    _dialogsManager = &dialogsManager;
}

bool BlueprintExchangeCamp::Init(const Callback<>& onDespawn) {
    // The list must not be empty, since one of its entries is always read.
    const auto types = Shops::BlueprintExchangeShop::GetExchangeableTypes();
    _offerType = types[Random::Index(types.size())];
    return RewardCamp::Init(onDespawn);
}

void BlueprintExchangeCamp::OnDespawn() {
    ForgetDialog();
    RewardCamp::OnDespawn();
}

void BlueprintExchangeCamp::OpenOffer() {
    // A second opening would subscribe to the same dialog twice.
    if (_dialog) {
        return;
    }
    _dialog = _dialogsManager->GetDialog<UI::Dialogs::BlueprintExchangeDialog>();
    if (_dialog) {
        _dialog->OnClose.Add(this, &BlueprintExchangeCamp::HandleDialogClosed);
        _dialog->ConfigDialog(_offerType);
        _dialog->ShowDialog();
    }
}

void BlueprintExchangeCamp::HandleDialogClosed() {
    ForgetDialog();
    Leave();
}

// Harmless to repeat: after a close has emptied _dialog, the call from OnDespawn does nothing.
// That call keeps a later close from reaching Leave.
void BlueprintExchangeCamp::ForgetDialog() {
    if (const auto dialog = std::exchange(_dialog, nullptr)) {
        dialog->OnClose.RemoveAll(this);
    }
}

} // namespace Corvane::Structures
