/*
 * Prices a mine's next level from the config that the item carries, then charges it and writes the
 * new level to the save.
 */
#include "Scripts/Shops/MinesShop.h"

#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Saves/MinesSave.h"
#include "Scripts/Shops/Core/Prices.h"
#include "Scripts/Structures/Smithing/Data/MineConfig.h"

namespace Corvane::Shops {

using namespace Engine;

PurchaseResult MinesShop::CanPurchase(const MinePurchaseData& item) const {
    // The level comes from the item and not from the save, so the caller must pass the current
    // one.
    const auto target = item.config->GetUpgradeData(item.currentLevel);
    return target ? Prices::Check(*_currencyModel, target->price) : PurchaseResult::NotEnoughResources;
}

void MinesShop::Settle(const MinePurchaseData& item) {
    const auto target = item.config->GetUpgradeData(item.currentLevel).value();
    Prices::Pay(*_currencyModel, target.price);

    std::shared_ptr<Saves::MineSaveData> mine = _minesSave->TryGet(item.guid);
    // A first purchase has no record yet; a later one changes just the level.
    if (!mine) {
        mine = std::make_shared<Saves::MineSaveData>();
        mine->guid = item.guid;
    }
    mine->level = target.level;
    _minesSave->Save(mine);
}

} // namespace Corvane::Shops
