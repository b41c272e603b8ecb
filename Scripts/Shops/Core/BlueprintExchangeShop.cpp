/*
 * Trades blueprints of one tier for the next at the rate in the exchange matrix. CanPurchase
 * checks the tier and the stock, Withdraw takes the price and GrantReward adds the result. With a
 * price of 3 and an amount of 1, an owner of 7 keeps 4 and gains 1 of the next tier.
 */
#include "Scripts/Shops/Core/BlueprintExchangeShop.h"

#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/Economy/Exchange/ExchangeMatrix.h"
#include "Scripts/Shops/Core/Prices.h"

namespace Corvane::Shops {

using namespace Engine;
using namespace Economy;

namespace {

/// The two highest tiers have to be found.
constexpr std::array ExchangeableTypes{WeaponBlueprintType::WBP_0, WeaponBlueprintType::WBP_1,
                                       WeaponBlueprintType::WBP_2};

// Relies on the tiers being numbered in order without gaps.
WeaponBlueprintType NextTier(WeaponBlueprintType type) {
    return static_cast<WeaponBlueprintType>(static_cast<int>(type) + 1);
}

} // namespace

std::span<const WeaponBlueprintType> BlueprintExchangeShop::GetExchangeableTypes() {
    return ExchangeableTypes;
}

PurchaseResult BlueprintExchangeShop::CanPurchase(const BlueprintExchangeContext& item) const {
    const int price = GetRatio(item.fromType);
    const bool canBeFused = price > 0 && std::ranges::count(ExchangeableTypes, item.fromType) > 0;
    return canBeFused ? Prices::Check(*_blueprintsModel, item.fromType, price) : PurchaseResult::RequirementsNotMet;
}

PurchaseResult BlueprintExchangeShop::Withdraw(const BlueprintExchangeContext& context) {
    const PurchaseResult result = CanPurchase(context);
    if (result == PurchaseResult::Success) {
        _blueprintsModel->Add(context.fromType, -GetRatio(context.fromType));
    }
    return result;
}

// Does not check that anything was paid, so call it only after Withdraw has returned Success.
void BlueprintExchangeShop::GrantReward(WeaponBlueprintType fromType) {
    GrantFree(NextTier(fromType), GetRewardAmount(fromType));
}

void BlueprintExchangeShop::GrantFree(WeaponBlueprintType type, int amount) {
    if (amount > 0) {
        _blueprintsModel->Add(type, amount);
    }
}

int BlueprintExchangeShop::GetOwned(WeaponBlueprintType type) const {
    return _blueprintsModel->GetValue(type);
}

// Withdraw's result is not looked at, so CanPurchase must have succeeded beforehand.
void BlueprintExchangeShop::Settle(const BlueprintExchangeContext& item) {
    Withdraw(item);
    GrantReward(item.fromType);
}

ExchangeCell BlueprintExchangeShop::Fusion(WeaponBlueprintType fromType) const {
    // The tier gained comes first in the lookup and the tier spent second. A missing cell becomes
    // an empty one, whose zero price makes CanPurchase refuse.
    return _matrix->TryGetCell(ResourceExchangeKey::For(NextTier(fromType)), ResourceExchangeKey::For(fromType), 0)
        .value_or(ExchangeCell{});
}

} // namespace Corvane::Shops
