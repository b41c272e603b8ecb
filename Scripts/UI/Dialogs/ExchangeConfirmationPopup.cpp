/*
 * Shows one offer of gems for coins and passes a yes to the caller's callback, without touching
 * the wallet itself. ConfigPopup has to run before each new offer, since it also resets the guard
 * that Confirm sets.
 */
#include "Scripts/UI/Dialogs/ExchangeConfirmationPopup.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Economy/ExchangePackIcons.h"

namespace Corvane {

using namespace Engine;

void ExchangeConfirmationPopup::Init() {
    buyButton->OnClick.Add(this, &ExchangeConfirmationPopup::Confirm);
    cancelButton->OnClick.Add(this, &ExchangeConfirmationPopup::HideDialog);
}

void ExchangeConfirmationPopup::ConfigPopup(const Economy::PackIconSet& pack, int gemsPrice, std::string_view coins,
                                            const Callback<>& onConfirmed) {
    gemsImage->SetSprite(pack.gemsSprite);
    coinsImage->SetSprite(pack.coinsSprite);
    gemsText->SetText(std::to_string(gemsPrice));
    coinsText->SetText(coins);
    _onConfirmed = onConfirmed;
    _isConfirmed = false;
}

void ExchangeConfirmationPopup::Confirm() {
    // Sets the flag and tests its old value in one step, so a second click finds true and does
    // nothing.
    if (!std::exchange(_isConfirmed, true)) {
        _onConfirmed();
        HideDialog();
    }
}

} // namespace Corvane
