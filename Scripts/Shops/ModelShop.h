/*
 * Checks, quotes and charges a price that the item itself carries. All three steps read the same
 * currency and price, so any Model with these two members will fit, and what is checked is what is
 * charged.
 */
#pragma once

#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/GemsExchangeService.h"
#include "Scripts/Shops/Core/Prices.h"

namespace Corvane::Shops {

/// Sells something whose model states its currency and its price.
template <class Model>
class ModelShop final : public IPurchaseService<Model>, public IGemsExchangeable<Model> {
public:
    ModelShop(Economy::CurrencyModel& currencyModel, Economy::GemsExchangeService& gemsExchangeService)
        : _currencyModel(&currencyModel), _gemsExchangeService(&gemsExchangeService) {}

    PurchaseResult CanPurchase(const Model& item) const override {
        return Prices::Check(*_currencyModel, item.currency, item.price);
    }
    Economy::GemsExchangeQuote BuildGemsExchangeQuote(const Model& item) const override {
        return _gemsExchangeService->QuoteFor(item.currency, item.price);
    }

private:
    // A price of 250 is added as -250. The item is const and stays as it is.
    void Settle(const Model& item) override { _currencyModel->Add(item.currency, -item.price); }

    // Both services are borrowed and must outlive the shop.
    Economy::CurrencyModel* _currencyModel;
    Economy::GemsExchangeService* _gemsExchangeService;
};

} // namespace Corvane::Shops
