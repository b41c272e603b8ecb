#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Data/PriceEntry.h"
#include "Scripts/StatsSystem/Data/IUpgradeEffect.h"
#include "Scripts/Structures/Smithing/ForgeUpgrade.h"
#include "Scripts/UI/Shop/Items/IShopItemData.h"

#include <optional>

namespace Corvane::Structures::Smithing::Data {

/// What the forge can do for all of the player's ships, and what each level of that costs.
class ForgeUpgradesConfig final : public Engine::DataAsset {
public:
    using UpgradeMode = StatsSystem::Data::UpgradeMode;

    struct UpgradeEntry final : StatsSystem::Data::IUpgradeEffect, UI::Shop::Items::IShopItemData {
        ForgeUpgrade upgradeType{};
        int maxLevel = 10;
        std::vector<Corvane::Data::PriceEntry> prices;
        std::string title;
        std::string description;
        Engine::Sprite icon;
        UpgradeMode mode = UpgradeMode::Flat;
        float valuePerLevel = 0.0f;

        UpgradeMode Mode() const override { return mode; }
        float ValuePerLevel() const override { return valuePerLevel; }
        const std::string& Title() const override { return title; }
        const std::string& Description() const override { return description; }
        const IUpgradeEffect* PrimaryEffect() const override { return this; }
    };

    struct UpgradeLevelStats {
        int level = 0;
        Corvane::Data::Price price;
        float value = 0.0f; ///< Of all its levels together.
        UpgradeMode mode = UpgradeMode::Flat;
    };

    std::vector<UpgradeEntry> upgrades;

    /// Null when there is none.
    const UpgradeEntry* GetUpgradeEntry(ForgeUpgrade type) const;
    Engine::Sprite GetIcon(ForgeUpgrade type) const;
    std::optional<UpgradeLevelStats> GetLevel(ForgeUpgrade type, int level) const;
    /// The next level to buy.
    std::optional<UpgradeLevelStats> GetUpgradeData(ForgeUpgrade type, int currentLevel) const {
        return GetLevel(type, currentLevel + 1);
    }
    /// A level that does not exist leaves the value as it is.
    float ApplyUpgrade(ForgeUpgrade type, int level, float baseValue) const;
};

} // namespace Corvane::Structures::Smithing::Data
