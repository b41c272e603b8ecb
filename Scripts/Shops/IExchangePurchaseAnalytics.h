#pragma once

namespace Corvane::Shops {

/// Hears of every pack of coins that is bought for gems.
class IExchangePurchaseAnalytics {
public:
    virtual ~IExchangePurchaseAnalytics() = default;
    virtual void ExchangePurchased(int coinsAmount, int gemsPrice) = 0;
};

} // namespace Corvane::Shops
