/*
 * Sells coins for gems. The pack and the ship type select an offer in the exchange matrix, which
 * is looked up afresh for the check and again for the settlement.
 */
#include "Scripts/Shops/Core/ExchangeShop.h"

#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/Exchange/ExchangeMatrix.h"
#include "Scripts/Shops/Core/Prices.h"
#include "Scripts/Shops/IExchangePurchaseAnalytics.h"

namespace Corvane::Shops {

using namespace Engine;
using namespace Economy;

PurchaseResult ExchangeShop::CanPurchase(const ExchangeData& item) const {
    const std::optional<ExchangeCell> offer = TryGetOffer(item);
    return offer ? Prices::Check(*_currencyModel, CurrencyType::Gems, offer->price)
                 : PurchaseResult::RequirementsNotMet;
}

// CanPurchase must have succeeded first, since value() throws when there is no offer. An offer of
// 500 coins for 20 gems adds 500, takes 20 and reports both numbers to the analytics.
void ExchangeShop::Settle(const ExchangeData& item) {
    const ExchangeCell offer = TryGetOffer(item).value();
    _currencyModel->Add(CurrencyType::Coins, offer.amount);
    _currencyModel->Add(CurrencyType::Gems, -offer.price);
    _analytics->ExchangePurchased(offer.amount, offer.price);
}

std::optional<ExchangeCell> ExchangeShop::TryGetOffer(const ExchangeData& data) const {
    return _matrix->TryGetGemsCell(CurrencyType::Coins, static_cast<int>(data.packType),
                                   ResourceExchangeKey::For(data.shipType));
}

} // namespace Corvane::Shops
