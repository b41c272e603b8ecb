/*
 * Presents a quote in gems and either executes it or sends the player to the gem and coin exchange
 * dialog. ConfigPopup stores the quote and callback that OnExchangeClicked later uses, and clears
 * the guard for the new quote.
 */
#include "Scripts/UI/Dialogs/GemsExchangePopup.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/GemsExchangeService.h"
#include "Scripts/UI/Dialogs/ExchangeShopDialog.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;

void GemsExchangePopup::Construct(const Economy::CurrencyModel& currencyModel,
                                  Economy::GemsExchangeService& gemsExchangeService) {
    _currencyModel = &currencyModel;
    _gemsExchangeService = &gemsExchangeService;
}

void GemsExchangePopup::Init() {
    exchangeButton->OnClick.Add(this, &GemsExchangePopup::OnExchangeClicked);
    cancelButton->OnClick.Add(this, &GemsExchangePopup::HideDialog);
}

void GemsExchangePopup::ConfigPopup(const Economy::GemsExchangeQuote& quote, const Callback<>& onExchanged) {
    _quote = quote;
    _onExchanged = onExchanged;
    _isConfirmed = false;
    gemsIcon->SetSprite(_currencyModel->GetResourceIcon(Economy::CurrencyType::Gems));
    gemsAmountText->SetText(std::to_string(quote.totalGemsCost));
}

void GemsExchangePopup::OnExchangeClicked() {
    // A click before the first ConfigPopup finds no quote and is ignored, as is a second click
    // after a confirmed one.
    if (!_quote || _isConfirmed) {
        return;
    }
    // Nothing is exchanged on this path, so the callback is not called.
    if (!_quote->hasEnoughGems) {
        HideDialog();
        GetDialogsManager().OpenDialog<ExchangeShopDialog>();
        return;
    }
    _isConfirmed = true;
    _gemsExchangeService->ExecuteExchange(*_quote);
    // Follows the exchange, so a purchase retried from the callback meets the wallet as the
    // exchange left it.
    _onExchanged();
    HideDialog();
}

} // namespace Corvane::UI::Dialogs
