#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Economy/Core/IResourceModel.h"
#include "Scripts/Economy/Exchange/ExchangeMatrix.h"
#include "Scripts/Shops/Core/IPurchaseService.h"
#include "Scripts/Shops/IGemsExchangeable.h"

namespace Analytics {
class AnalyticsWrapper;
}

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace Corvane::Economy {

class CurrencyModel;

/// Sells, for gems, the part of a price that the wallets cannot cover.
class GemsExchangeService {
public:
    GemsExchangeService(const ExchangeMatrix& matrix, CurrencyModel& currencyModel,
                        ::Analytics::AnalyticsWrapper& analyticsWrapper,
                        UISystem::Dialogs::DialogsManager& dialogsManager)
        : _matrix(&matrix),
          _currencyModel(&currencyModel),
          _analyticsWrapper(&analyticsWrapper),
          _dialogsManager(&dialogsManager) {}

    GemsExchangeQuoteBuilder CreateBuilder() const { return {}; }

    template <class Resource>
    void AddRequirement(GemsExchangeQuoteBuilder& builder, IResourceModel<Resource>& resourceModel, Resource type,
                        int requiredAmount) const {
        const int missing = requiredAmount - resourceModel.GetValue(type);
        if constexpr (std::is_same_v<Resource, CurrencyType>) {
            if (type == CurrencyType::Gems && missing <= 0) {
                // Gems spent on the exchange would leave too few for the price, which then fails after the exchange.
                builder.gemsInPrice += requiredAmount;
            }
        }
        if (missing <= 0) {
            return;
        }
        const std::optional<int> gemsCost = TryGetGemsCost(type, missing);
        if (!gemsCost) {
            builder.allRatesAvailable = false;
            return;
        }
        builder.shortfalls.push_back(
            {ResourceExchangeKey::For(type),
             missing,
             *gemsCost,
             resourceModel.GetResourceIcon(type),
             {&resourceModel, [&resourceModel, type, missing] { resourceModel.Add(type, missing); }}});
    }

    template <class Resource>
    void AddRequirements(GemsExchangeQuoteBuilder& builder, IResourceModel<Resource>& resourceModel,
                         const Engine::OrderedMap<Resource, int>& prices) const {
        for (const auto& [type, price] : prices) {
            AddRequirement(builder, resourceModel, type, price);
        }
    }

    GemsExchangeQuote Finalize(GemsExchangeQuoteBuilder builder) const;
    /// The quote for a price in one currency.
    GemsExchangeQuote QuoteFor(CurrencyType currency, int price) const;
    /// Carries it out as quoted, whatever has happened to the wallets since.
    bool ExecuteExchange(const GemsExchangeQuote& quote);

    template <class Resource>
    std::optional<int> TryGetGemsCost(Resource type, int missingAmount, std::string_view scope = {}) const {
        return missingAmount <= 0 ? 0 : _matrix->TryGetGemsPrice(type, missingAmount, scope);
    }

    /// Whether a buy button should take a tap. It does with too few gems too: the popup then leads to more.
    template <class Item>
    bool CanInteract(Shops::PurchaseResult result, const Shops::IGemsExchangeable<Item>& shop,
                     const std::type_identity_t<Item>& item) const {
        return result == Shops::PurchaseResult::Success ||
               (result == Shops::PurchaseResult::NotEnoughResources && shop.BuildGemsExchangeQuote(item).isAvailable);
    }

    /// Shows the item's quote, if it has one. The callback follows a completed exchange, and should try the purchase
    /// again.
    template <class Item>
    bool TryOfferExchange(const Shops::IGemsExchangeable<Item>& shop, const std::type_identity_t<Item>& item,
                          const Engine::Callback<>& onExchanged) {
        return TryOffer(shop.BuildGemsExchangeQuote(item), onExchanged);
    }

private:
    bool TryOffer(const GemsExchangeQuote& quote, const Engine::Callback<>& onExchanged);

    const ExchangeMatrix* _matrix;
    CurrencyModel* _currencyModel;
    ::Analytics::AnalyticsWrapper* _analyticsWrapper;
    UISystem::Dialogs::DialogsManager* _dialogsManager;
};

} // namespace Corvane::Economy
