/*
 * Turns what the wallets lack into a quote in gems, offers it in a popup and carries it out. A
 * builder gathers the requirements and Finalize totals them. The quote holds its own amounts and
 * top-up callbacks, so carrying it out needs no new prices.
 */
#include "Scripts/Economy/GemsExchangeService.h"

#include "Scripts/Analytics/AnalyticsWrapper.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/UI/Dialogs/GemsExchangePopup.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"

namespace Corvane::Economy {

using namespace Engine;

GemsExchangeQuote GemsExchangeService::Finalize(GemsExchangeQuoteBuilder builder) const {
    GemsExchangeQuote quote{std::move(builder.shortfalls)};
    for (const ResourceShortfall& shortfall : quote.shortfalls) {
        quote.totalGemsCost += shortfall.gemsCost;
    }
    // One missing rate makes the whole quote unavailable, as does an empty list, which means that
    // there is nothing to buy.
    quote.isAvailable = builder.allRatesAvailable && !quote.shortfalls.empty();
    // If the exchange costs 30 gems and the purchase itself takes 50, the wallet must hold 80.
    quote.hasEnoughGems =
        _currencyModel->IsEnoughResource(CurrencyType::Gems, quote.totalGemsCost + builder.gemsInPrice);
    return quote;
}

GemsExchangeQuote GemsExchangeService::QuoteFor(CurrencyType currency, int price) const {
    GemsExchangeQuoteBuilder builder = CreateBuilder();
    AddRequirement(builder, *_currencyModel, currency, price);
    return Finalize(std::move(builder));
}

bool GemsExchangeService::ExecuteExchange(const GemsExchangeQuote& quote) {
    // Relies on the flags set when the quote was made; the wallets are not read again.
    if (!quote.CanExchange()) {
        return false;
    }
    for (const ResourceShortfall& shortfall : quote.shortfalls) {
        shortfall.ApplyTopUp();
        _analyticsWrapper->ResourceGemsExchangePurchased(shortfall.resourceKey, shortfall.missingAmount,
                                                         shortfall.gemsCost);
    }
    _currencyModel->Add(CurrencyType::Gems, -quote.totalGemsCost);
    return true;
}

bool GemsExchangeService::TryOffer(const GemsExchangeQuote& quote, const Callback<>& onExchanged) {
    // A lack of gems does not stop the offer, since hasEnoughGems is not tested here.
    if (!quote.isAvailable) {
        return false;
    }
    const auto popup = _dialogsManager->GetDialog<UI::Dialogs::GemsExchangePopup>();
    if (!popup) {
        return false;
    }
    popup->ConfigPopup(quote, onExchanged);
    popup->GetTransform().SetAsLastSibling();
    popup->ShowDialog();
    return true;
}

} // namespace Corvane::Economy
