/*
 * Fills a forge row from its config entry and raises one shared event with that entry when tapped.
 * Construct and Init come first, as they supply the pointers that the other methods read. SetLevel
 * must run before UpdateItem, because SetData picks the prices by the stored level.
 */
#include "Scripts/UI/Shop/Items/ForgeUpgradeItem.h"

#include "Engine/Scene/PerRun.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/StatsSystem/StatCalculator.h"
#include "Scripts/Utils/ConvertUtil.h"

namespace Corvane::UI::Shop::Items {

using namespace Engine;

Event<const ForgeUpgradeItem::UpgradeEntry&>& ForgeUpgradeItem::OnClicked() {
    // A type of its own gives PerRun a separate instantiation, apart from other events with the
    // same argument.
    struct Clicked : Event<const UpgradeEntry&> {};
    return PerRun<Clicked>();
}

void ForgeUpgradeItem::Construct(const Economy::CurrencyModel& currencyModel, const ForgeUpgradesConfig& config) {
    BaseShopItem::Construct(currencyModel);
    _config = &config;
}

void ForgeUpgradeItem::Init(const UpgradeEntry& entry,
                            const Services::Localization::LocalizationService& localizationService) {
    BaseShopItem::Init(localizationService);
    _entry = &entry;
}

void ForgeUpgradeItem::SetLevel(int level) {
    _currentLevel = level;
    // The casts keep the fraction: level 2 of 5 fills 0.4 of the bar.
    progressBar->SetFillAmount(static_cast<float>(level) / static_cast<float>(_entry->maxLevel));
}

void ForgeUpgradeItem::SetValue(const std::optional<ForgeUpgradesConfig::UpgradeLevelStats>& stats) const {
    valueText->GetGameObject().SetActive(stats.has_value());
    if (stats) {
        valueText->SetText(StatsSystem::StatCalculator::FormatUpgradeValue(0.0f, stats->value, stats->mode));
    }
}

void ForgeUpgradeItem::SetData() {
    SetIcon(_entry->icon);
    SetTitle(_entry->Title());

    const bool isMax = _currentLevel >= _entry->maxLevel;
    maxGO->SetActive(isMax);
    // At the last level nothing is looked up, so each view gets a null price and hides while maxGO
    // shows.
    const auto next = isMax ? std::nullopt : _config->GetUpgradeData(_entry->upgradeType, _currentLevel);
    for (const PriceView& view : pricesViews) {
        ShowPrice(view, next ? next->price.Find(view.type) : nullptr);
    }
}

// A null price means that the next level doesn't ask for this currency. Each price is coloured on
// its own, so one may be red beside a white one.
void ForgeUpgradeItem::ShowPrice(const PriceView& view, const int* price) const {
    view.priceText->GetGameObject().SetActive(price != nullptr);
    if (price != nullptr) {
        view.priceText->SetText(::Utils::ConvertUtil::ConvertFloat(static_cast<float>(*price)));
        view.priceText->SetColor(GetPriceColor(_currencyModel->IsEnoughResource(view.type, *price)));
        view.currencyIcon->SetSprite(_currencyModel->GetResourceIcon(view.type));
    }
}

} // namespace Corvane::UI::Shop::Items
