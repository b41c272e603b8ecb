#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/UI/Shop/Items/BaseShopItem.h"

namespace StatsSystem::Data {
class StatUpgradeConfig;
}

namespace Corvane::UI::Shop::Items {

/// The row of one of a ship's stats, with a dot for each level.
class ShipUpgradeItem final : public BaseShopItem {
public:
    using StatUpgradeConfig = StatsSystem::Data::StatUpgradeConfig;

    static Engine::Event<const StatUpgradeConfig&>& OnClicked();

    Engine::Ref<Engine::Image> currencyIcon;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Text> valueText;
    Engine::Ref<Engine::GameObject> maxGO; ///< Stands in for the price at the last level.
    Engine::Ref<Engine::RectTransform> dotsContainer;
    Engine::Template<Engine::Image> dotTemplate;
    Engine::Sprite activeDotSprite;

    void Init(const StatUpgradeConfig& config, const Services::Localization::LocalizationService& localizationService);
    const StatUpgradeConfig& Config() const { return *_config; }

    void SetLevel(int level);
    void SetValue(int level, float baseValue) const;
    void UpdateItem(Shops::PurchaseResult result) override;

private:
    void OnButtonClicked() override { OnClicked().Raise(*_config); }
    void SetData() override;

    const StatUpgradeConfig* _config = nullptr;
    std::vector<Engine::Ref<Engine::Image>> _dots;
    int _currentLevel = 0;
};

} // namespace Corvane::UI::Shop::Items
