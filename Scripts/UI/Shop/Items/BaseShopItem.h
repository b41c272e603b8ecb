#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Widget.h"
#include "Scripts/Shops/Core/IPurchaseService.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Corvane::Economy {
class CurrencyModel;
}

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Corvane::UI::Shop::Items {

/// One offer in a shop's list. It only shows and reports a tap; its dialog does the selling.
class BaseShopItem : public Engine::Widget {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Button> button;

    void Construct(const Economy::CurrencyModel& currencyModel) { _currencyModel = &currencyModel; }

    /// Shows the offer as the shop has just judged it.
    virtual void UpdateItem(Shops::PurchaseResult /*result*/) { SetData(); }
    void SetInteractable(bool isInteractable) const;

    /// The colour of every price in the game.
    static Engine::Color GetPriceColor(bool isAffordable) {
        return isAffordable ? Engine::Color::White : Engine::Color::Red;
    }
    static Engine::Color GetPriceColor(Shops::PurchaseResult result) {
        return GetPriceColor(result == Shops::PurchaseResult::Success);
    }

protected:
    void Awake() override;
    void Init(const Services::Localization::LocalizationService& localizationService) {
        _localizationService = &localizationService;
    }

    void SetTitle(std::string_view key) const;
    void SetIcon(const Engine::Sprite& sprite) const;

    const Economy::CurrencyModel* _currencyModel = nullptr;

private:
    virtual void OnButtonClicked() = 0;
    virtual void SetData() = 0;

    const Services::Localization::LocalizationService* _localizationService = nullptr;
};

/// Takes rows out of their list at once, so that new ones can have their places in the same frame.
template <class Row>
void DestroyRows(std::vector<Engine::Ref<Row>>& rows) {
    for (const Engine::Ref<Row>& row : rows) {
        if (row) {
            row->GetGameObject().SetActive(false);
            row->GetGameObject().Destroy();
        }
    }
    rows.clear();
}

} // namespace Corvane::UI::Shop::Items
