/*
 * Compares prices with a wallet and takes them from it, for shops to use in CanPurchase and
 * Settle.
 */
#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Economy/Core/IResourceModel.h"
#include "Scripts/Shops/Core/IPurchaseService.h"

namespace Corvane::Shops::Prices {

template <class Resource>
PurchaseResult Check(const Economy::IResourceModel<Resource>& wallet, Resource type, int price) {
    return wallet.IsEnoughResource(type, price) ? PurchaseResult::Success : PurchaseResult::NotEnoughResources;
}

template <class Resource>
PurchaseResult Check(const Economy::IResourceModel<Resource>& wallet, const Engine::OrderedMap<Resource, int>& prices) {
    // Stops at the first shortage; an empty price list gives Success.
    for (const auto& [type, price] : prices) {
        if (!wallet.IsEnoughResource(type, price)) {
            return PurchaseResult::NotEnoughResources;
        }
    }
    return PurchaseResult::Success;
}

// Checks nothing itself, so a successful Check of the same prices must come first, or a part of
// them could be taken unaffordably.
template <class Resource>
void Pay(Economy::IResourceModel<Resource>& wallet, const Engine::OrderedMap<Resource, int>& prices) {
    for (const auto& [type, price] : prices) {
        wallet.Add(type, -price);
    }
}

} // namespace Corvane::Shops::Prices
