/*
 * Declares a popup that is set up once through Construct and then given a new item and callback
 * through ConfigPopup whenever it is opened.
 */
#pragma once

#include "Scripts/UISystem/Dialogs/SimpleDialogWithTransition.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Corvane::UI::Shop::Items {
class IShopItemData;
}

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Corvane::UI::Dialogs {

/// Says what an upgrade does, and asks whether to buy it.
class PurchaseConfirmationPopup final : public UISystem::Dialogs::SimpleDialogWithTransition {
public:
    using IShopItemData = Shop::Items::IShopItemData;

    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> description;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Button> cancelButton;

    // Must run before ConfigPopup, which uses the service without a null check.
    void Construct(const Services::Localization::LocalizationService& localizationService) {
        _localizationService = &localizationService;
    }

    /// The callback is called once at most.
    void ConfigPopup(const IShopItemData& data, const Engine::Callback<const IShopItemData&>& onConfirmed);

private:
    void Init() override;
    void Confirm();

    const Services::Localization::LocalizationService* _localizationService = nullptr;
    // Not owned. The item given to ConfigPopup has to live until the popup is answered, since
    // Confirm hands the same object to the callback.
    const IShopItemData* _itemData = nullptr;
    Engine::Callback<const IShopItemData&> _onConfirmed;
    bool _isConfirmed = false;
};

} // namespace Corvane::UI::Dialogs
