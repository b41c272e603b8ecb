#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Render/Sprite.h"

#include <string>
#include <vector>

namespace Corvane::Economy {

/// What the player lacks of one resource, and its price in gems.
struct ResourceShortfall {
    std::string resourceKey;
    int missingAmount = 0;
    int gemsCost = 0;
    Engine::Sprite icon;
    Engine::Callback<> ApplyTopUp; ///< Adds the missing amount to its wallet.
};

struct GemsExchangeQuoteBuilder {
    std::vector<ResourceShortfall> shortfalls;
    bool allRatesAvailable = true;
    int gemsInPrice = 0; ///< Gems that the purchase itself takes, which the exchange must leave in the wallet.
};

/// The price in gems of all that the player lacks for a purchase, as the wallets stood when it was made.
struct GemsExchangeQuote {
    std::vector<ResourceShortfall> shortfalls;
    int totalGemsCost = 0;
    bool isAvailable = false;   ///< Something is missing, and gems can buy all of it.
    bool hasEnoughGems = false; ///< For the exchange and for the gems of the price itself.

    bool CanExchange() const { return isAvailable && hasEnoughGems; }
};

} // namespace Corvane::Economy
