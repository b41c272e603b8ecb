#pragma once

#include "Scripts/Shops/Core/IPurchaseService.h"

#include <string>

namespace Corvane::Economy {
class CurrencyModel;
}

namespace Corvane::Saves {
class MinesSave;
}

namespace Corvane::Structures::Smithing::Data {
class MineConfig;
}

namespace Corvane::Shops {

struct MinePurchaseData {
    std::string guid;
    const Structures::Smithing::Data::MineConfig* config = nullptr;
    int currentLevel = -1; ///< Owned from 0 up.
};

/// Sells a mine, or its next level, and records that. At the last level it answers NotEnoughResources.
class MinesShop final : public IPurchaseService<MinePurchaseData> {
public:
    MinesShop(Economy::CurrencyModel& currencyModel, Saves::MinesSave& minesSave)
        : _currencyModel(&currencyModel), _minesSave(&minesSave) {}

    PurchaseResult CanPurchase(const MinePurchaseData& item) const override;

private:
    void Settle(const MinePurchaseData& item) override;

    Economy::CurrencyModel* _currencyModel;
    Saves::MinesSave* _minesSave;
};

} // namespace Corvane::Shops
