#pragma once

#include "Scripts/Structures/Smithing/Data/ForgeUpgradesConfig.h"
#include "Scripts/UI/Shop/Items/BaseShopItem.h"

namespace Corvane::UI::Shop::Items {

/// The row of one of the forge's improvements, which may cost several currencies at once.
class ForgeUpgradeItem final : public BaseShopItem {
public:
    using ForgeUpgradesConfig = Structures::Smithing::Data::ForgeUpgradesConfig;
    using UpgradeEntry = ForgeUpgradesConfig::UpgradeEntry;

    struct PriceView {
        Economy::CurrencyType type{};
        Engine::Ref<Engine::Text> priceText; ///< Its icon is its child, and hides with it.
        Engine::Ref<Engine::Image> currencyIcon;
    };

    static Engine::Event<const UpgradeEntry&>& OnClicked();

    Engine::Ref<Engine::Image> progressBar;
    Engine::Ref<Engine::Text> valueText;
    Engine::Ref<Engine::GameObject> maxGO; ///< Stands in for the prices at the last level.
    std::vector<PriceView> pricesViews;

    void Construct(const Economy::CurrencyModel& currencyModel, const ForgeUpgradesConfig& config);

    void Init(const UpgradeEntry& entry, const Services::Localization::LocalizationService& localizationService);
    const UpgradeEntry& Entry() const { return *_entry; }

    void SetLevel(int level);
    void SetValue(const std::optional<ForgeUpgradesConfig::UpgradeLevelStats>& stats) const;

private:
    void OnButtonClicked() override { OnClicked().Raise(*_entry); }
    void SetData() override;
    void ShowPrice(const PriceView& view, const int* price) const;

    const ForgeUpgradesConfig* _config = nullptr;
    const UpgradeEntry* _entry = nullptr;
    int _currentLevel = 0;
};

} // namespace Corvane::UI::Shop::Items
