#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/StatsSystem/Data/IUpgradeConfig.h"
#include "Scripts/StatsSystem/Data/UpgradeEffect.h"
#include "Scripts/UI/Shop/Items/IShopItemData.h"
#include "Scripts/Utils/SheetParser.h"

#include <vector>

namespace StatsSystem::Data {

/// One upgrade that the port offers for one ship.
class StatUpgradeConfig final : public Engine::DataAsset,
                                public Corvane::UI::Shop::Items::IShopItemData,
                                public IUpgradeConfig,
                                public SheetParser::ISheetSerializable {
public:
    Engine::Sprite icon;
    std::string title;
    std::string description;
    Corvane::Economy::CurrencyType currency = Corvane::Economy::CurrencyType::Coins;
    std::vector<StatUpgradeEffect> effects;
    float basePrice = 0.0f;
    float priceStep = 2.0f;
    int maxLevel = 4;
    std::string shipID;

    /// A stat's name in the ship and upgrade tables; empty for one that cannot be upgraded.
    static std::string_view ColumnName(StatType stat);

    const std::string& Title() const override { return title; }
    const std::string& Description() const override { return description; }
    const StatUpgradeEffect* PrimaryEffect() const override { return effects.empty() ? nullptr : &effects.front(); }

    Corvane::Economy::CurrencyType Currency() const override { return currency; }
    float BasePrice() const override { return basePrice; }
    float PriceStep() const override { return priceStep; }
    int MaxLevel() const override { return maxLevel; }

    /// Reads a row whose "Upgrade" names one of the effects' stats. A wrong cell throws.
    void ParseData(const Engine::CsvRow& row) override;
    /// The ship that the upgrade is offered for.
    void SetShipID(std::string id) { shipID = std::move(id); }
};

} // namespace StatsSystem::Data
