/*
 * Ties an armory cell to one cannon model and passes that model on when the cell is tapped. The
 * cell keeps only a pointer to it, set by Init.
 */
#pragma once

#include "Scripts/UI/Shop/Items/BaseShopItem.h"

namespace Corvane::Weapon::Data {
class CannonModel;
}

namespace Corvane::UI::Shop::Items {

/// One cell of the armory's grid.
class WeaponShopItem final : public BaseShopItem {
public:
    using CannonModel = Corvane::Weapon::Data::CannonModel;

    static Engine::Event<const CannonModel&>& OnClicked();

    Engine::Ref<Engine::Image> bgImage; ///< Takes the tier's colour, as does the glow.
    Engine::Ref<Engine::Image> glowImage;
    Engine::Ref<Engine::Image> frameImage;
    Engine::Ref<Engine::Image> typeIcon;
    Engine::Ref<Engine::Image> currencyIcon;
    Engine::Ref<Engine::Image> background; ///< The whole cell's.
    Engine::Ref<Engine::Text> priceText;
    Engine::Sprite selectedSprite;

    void Init(const CannonModel& model, const Services::Localization::LocalizationService& localizationService);
    // Call only after Init, as the pointer is null before that.
    const CannonModel& Model() const { return *_model; }

    void SetSelected(bool selected) const;
    void UpdateItem(Shops::PurchaseResult result) override;

private:
    void Awake() override;
    void OnButtonClicked() override { OnClicked().Raise(*_model); }
    void SetData() override;

    // Not owned: the model must outlive the cell.
    const CannonModel* _model = nullptr;
    // The background as Awake found it, put back when the cell is no longer selected.
    Engine::Sprite _defaultSprite;
};

} // namespace Corvane::UI::Shop::Items
