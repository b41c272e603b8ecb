/*
 * Shows one ship stat as a row of dots, a value and the price of the next level, and raises a
 * shared event with the stat's config when tapped. Construct and Init come first, then SetLevel
 * before UpdateItem, since the price is worked out from the stored level. SetValue stands apart
 * and takes its level as an argument.
 */
#include "Scripts/UI/Shop/Items/ShipUpgradeItem.h"

#include "Engine/Scene/PerRun.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/StatsSystem/Data/StatUpgradeConfig.h"
#include "Scripts/StatsSystem/StatCalculator.h"
#include "Scripts/Utils/ConvertUtil.h"

namespace Corvane::UI::Shop::Items {

using namespace Engine;
using Shops::PurchaseResult;
namespace StatCalculator = StatsSystem::StatCalculator;

Event<const ShipUpgradeItem::StatUpgradeConfig&>& ShipUpgradeItem::OnClicked() {
    struct Clicked : Event<const StatUpgradeConfig&> {};
    return PerRun<Clicked>();
}

void ShipUpgradeItem::Init(const StatUpgradeConfig& config,
                           const Services::Localization::LocalizationService& localizationService) {
    BaseShopItem::Init(localizationService);
    _config = &config;
    // Dots are appended and never cleared, so Init must run only once for a row.
    for (int level = 0; level < config.MaxLevel(); ++level) {
        _dots.emplace_back(dotTemplate.Instantiate(dotsContainer));
    }
}

void ShipUpgradeItem::SetLevel(int level) {
    _currentLevel = level;
    for (int i = 0; i < std::ssize(_dots); ++i) {
        // Level 2 lights dots 0 and 1. The rest get the template's sprite back, so the level may
        // also go down.
        _dots[i]->SetSprite(i < level ? activeDotSprite : dotTemplate.Prototype().GetSprite());
    }
}

void ShipUpgradeItem::SetValue(int level, float baseValue) const {
    const auto* const effect = _config->PrimaryEffect();
    valueText->GetGameObject().SetActive(effect != nullptr);
    if (effect != nullptr) {
        const float bonus = effect->ValuePerLevel() * static_cast<float>(level);
        valueText->SetText(StatCalculator::FormatUpgradeValue(baseValue, bonus, effect->Mode()));
    }
}

void ShipUpgradeItem::UpdateItem(PurchaseResult result) {
    SetData();
    // This result is taken to mean that the last level is reached, and swaps the price for maxGO.
    const bool isMax = result == PurchaseResult::RequirementsNotMet;
    priceText->SetColor(GetPriceColor(result));
    priceText->GetGameObject().SetActive(!isMax);
    currencyIcon->GetGameObject().SetActive(!isMax);
    maxGO->SetActive(isMax);
}

void ShipUpgradeItem::SetData() {
    SetIcon(_config->icon);
    SetTitle(_config->Title());
    currencyIcon->SetSprite(_currencyModel->GetResourceIcon(_config->Currency()));
    // Prices the level to be bought: at level 2, that is level 3.
    const int price = StatCalculator::CalculatePrice(_currentLevel + 1, *_config);
    priceText->SetText(::Utils::ConvertUtil::ConvertFloat(static_cast<float>(price)));
}

} // namespace Corvane::UI::Shop::Items
