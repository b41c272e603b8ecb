#pragma once

#include "Scripts/Economy/Core/WeaponBlueprintType.h"
#include "Scripts/Economy/Exchange/ExchangeRow.h"
#include "Scripts/Shops/Core/IPurchaseService.h"

#include <span>

namespace Corvane::Economy {
class WeaponBlueprintsModel;
class ExchangeMatrix;
} // namespace Corvane::Economy

namespace Corvane::Shops {

struct BlueprintExchangeContext {
    Economy::WeaponBlueprintType fromType{};
};

/// Fuses several blueprints of one tier into one of the next.
class BlueprintExchangeShop final : public IPurchaseService<BlueprintExchangeContext> {
public:
    using WeaponBlueprintType = Economy::WeaponBlueprintType;

    BlueprintExchangeShop(Economy::WeaponBlueprintsModel& blueprintsModel, const Economy::ExchangeMatrix& matrix)
        : _blueprintsModel(&blueprintsModel), _matrix(&matrix) {}

    static std::span<const WeaponBlueprintType> GetExchangeableTypes();

    PurchaseResult CanPurchase(const BlueprintExchangeContext& item) const override;
    /// The two halves of a purchase, for a dialog that shows something between them.
    PurchaseResult Withdraw(const BlueprintExchangeContext& context);
    void GrantReward(WeaponBlueprintType fromType);
    void GrantFree(WeaponBlueprintType type, int amount);

    /// How many one fusion takes, and how many it gives; 0 without a fusion.
    int GetRatio(WeaponBlueprintType fromType) const { return Fusion(fromType).price; }
    int GetRewardAmount(WeaponBlueprintType fromType) const { return Fusion(fromType).amount; }
    int GetOwned(WeaponBlueprintType type) const;

private:
    void Settle(const BlueprintExchangeContext& item) override;
    Economy::ExchangeCell Fusion(WeaponBlueprintType fromType) const;

    Economy::WeaponBlueprintsModel* _blueprintsModel;
    const Economy::ExchangeMatrix* _matrix;
};

} // namespace Corvane::Shops
