/*
 * Declares a shop that trades between a wallet it may change and a price matrix it can only read,
 * with a listener for analytics. The inherited Purchase asks CanPurchase first and enters Settle
 * on Success alone.
 */
#pragma once

#include "Scripts/Economy/Core/ExchangeData.h"
#include "Scripts/Economy/Exchange/ExchangeRow.h"
#include "Scripts/Shops/Core/IPurchaseService.h"

#include <optional>

namespace Corvane::Economy {
class CurrencyModel;
class ExchangeMatrix;
} // namespace Corvane::Economy

namespace Corvane::Shops {

class IExchangePurchaseAnalytics;

/// Sells packs of coins for gems, and hands the coins over itself.
class ExchangeShop final : public IPurchaseService<Economy::ExchangeData> {
public:
    ExchangeShop(Economy::CurrencyModel& currencyModel, const Economy::ExchangeMatrix& matrix,
                 IExchangePurchaseAnalytics& analytics)
        : _currencyModel(&currencyModel), _matrix(&matrix), _analytics(&analytics) {}

    PurchaseResult CanPurchase(const Economy::ExchangeData& item) const override;

private:
    // Private here and in the base, so outside callers reach it through Purchase.
    void Settle(const Economy::ExchangeData& item) override;
    std::optional<Economy::ExchangeCell> TryGetOffer(const Economy::ExchangeData& data) const;

    // Plain addresses, not owned: all three objects must outlive the shop.
    Economy::CurrencyModel* _currencyModel;
    const Economy::ExchangeMatrix* _matrix;
    IExchangePurchaseAnalytics* _analytics;
};

} // namespace Corvane::Shops
