/*
 * Offers cannons as a list of shop items with one of them selected, and doubles as a dialog that
 * the port tutorial can ask for the rectangle of its item. Construct hands over the shop, the
 * saves, the inventory and the other services, which the dialog keeps without owning. The purchase
 * service and the gem exchange interface are both typed on CannonModel, so the same model object
 * can be put to either. Selection and purchase share _selectedItem, which points at a shop item
 * and not at a model.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/Shops/Core/IPurchaseService.h"
#include "Scripts/Shops/IGemsExchangeable.h"
#include "Scripts/Tutorial/Port/ITutorialTargetDialog.h"
#include "Scripts/UISystem/Dialogs/FadeDialog.h"

namespace Engine {
// Forward declarations are enough here because the class names these types through references,
// pointers, Ref and Template. A source file that calls into them has to include their headers.
class Button;
class Image;
class Text;
} // namespace Engine

namespace Analytics {
class AnalyticsWrapper;
}

namespace Sounds {
class AudioManager;
}

namespace Questlines::Corvane {
class GameEventsService;
}

namespace Corvane::Economy {
class CurrencyModel;
class GemsExchangeService;
} // namespace Corvane::Economy

namespace Corvane::Game {
class GameSettings;
class VibrationController;
} // namespace Corvane::Game

namespace Corvane::Inventory {
class PortInventory;
}

namespace Corvane::Saves {
class LocationSave;
class TutorialSave;
} // namespace Corvane::Saves

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Corvane::UI {
class AngularShakeTween;
}

namespace Corvane::UI::Shop {
class ShopNotification;
}

namespace Corvane::UI::Shop::Items {
class WeaponShopItem;
}

namespace Corvane::UI::Weapon {
class WeaponStatsView;
class WeaponView;
} // namespace Corvane::UI::Weapon

namespace Corvane::Weapon::Data {
// The alias in the class spells out the path from Corvane, because inside Corvane::UI::Dialogs a
// bare Weapon finds Corvane::UI::Weapon first, where there is no CannonModel.
class CannonModel;
}

namespace Corvane::UI::Dialogs {

/// The armory: the weapons that are sold in this sea. One that is bought goes to the dock.
class WeaponsShopDialog final : public UISystem::Dialogs::FadeDialog, public Tutorial::Port::ITutorialTargetDialog {
public:
    using CannonModel = Corvane::Weapon::Data::CannonModel;

    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Image> currencyIcon;
    Engine::Template<Shop::Items::WeaponShopItem> itemTemplate;
    Engine::Ref<Engine::RectTransform> itemsContainer;
    Engine::Ref<Shop::ShopNotification> notification;
    Engine::Ref<Engine::Text> descriptionText;
    Engine::Ref<Weapon::WeaponStatsView> statsView;
    Engine::Ref<Weapon::WeaponView> weaponView;
    Engine::Ref<AngularShakeTween> shakeAnimation; ///< Runs while the selected weapon can be afforded.
    std::vector<Engine::Ref<Engine::Image>> coloredImages;

    // Has to run before anything that reads the services, since the pointers are null until then.
    // The audio manager comes as a pointer and so may be null; the others are references and must
    // exist.
    void Construct(const Saves::TutorialSave& tutorialSave, Shops::IPurchaseService<CannonModel>& shop,
                   const Shops::IGemsExchangeable<CannonModel>& gemsExchangeShop,
                   Economy::GemsExchangeService& gemsExchangeService, Inventory::PortInventory& inventory,
                   ::Questlines::Corvane::GameEventsService& gameEvents, const Saves::LocationSave& locationSave,
                   Sounds::AudioManager* audioManager,
                   const Services::Localization::LocalizationService& localizationService,
                   const Game::VibrationController& vibrationController,
                   ::Analytics::AnalyticsWrapper& analyticsWrapper, Economy::CurrencyModel& currencyModel,
                   const Game::GameSettings& gameSettings);

    // The default argument belongs to the static type of the caller: a call through a base class
    // uses the default declared there, not this one.
    void ShowDialog(const Engine::Callback<>& onEnd = {}) override;
    void HideDialog() override;

    /// Selects the tutorial's cannon, locks the others, and answers the buy button.
    Engine::Ref<Engine::RectTransform> TutorialItemRect() override;
    /// The cannon that the tutorial wants bought; null when it is not sold here.
    const CannonModel* TutorialModel() const;

private:
    // Private overrides: a holder of the dialog cannot call them through this type, while the base
    // class still reaches them by virtual dispatch.
    void Awake() override;
    void Init() override;

    bool IsSoldHere(const CannonModel& model) const;
    bool KnowsHowToEquip() const;
    void SelectItem(const CannonModel& model);
    void UpdateItems();
    void UpdateBuyButton();

    void OnCurrencyChanged();
    void TryBuySelected();
    // Gets the bought model as an argument, so it need not work it out from the selection.
    void OnPurchaseConfirmed(const CannonModel& model);

    const Saves::TutorialSave* _tutorialSave = nullptr;
    Shops::IPurchaseService<CannonModel>* _shop = nullptr;
    // Pointer to const: through it the dialog can ask about an exchange but not call anything that
    // changes the shop. The exchange service beside it is not const.
    const Shops::IGemsExchangeable<CannonModel>* _gemsExchangeShop = nullptr;
    Economy::GemsExchangeService* _gemsExchangeService = nullptr;
    // A Ref, like the audio manager's, can be tested for an object that has gone. The plain
    // pointers around it cannot, so what they point to has to outlive the dialog's use of it.
    Engine::Ref<Inventory::PortInventory> _inventory;
    ::Questlines::Corvane::GameEventsService* _gameEvents = nullptr;
    const Saves::LocationSave* _locationSave = nullptr;
    Engine::Ref<Sounds::AudioManager> _audioManager;
    const Services::Localization::LocalizationService* _localizationService = nullptr;
    const Game::VibrationController* _vibrationController = nullptr;
    ::Analytics::AnalyticsWrapper* _analyticsWrapper = nullptr;
    Economy::CurrencyModel* _currencyModel = nullptr;
    const Game::GameSettings* _gameSettings = nullptr;
    std::vector<Engine::Ref<Shop::Items::WeaponShopItem>> _items;
    // Empty until an item is selected, so code that may run before the first selection has to test
    // it.
    Engine::Ref<Shop::Items::WeaponShopItem> _selectedItem;
};

} // namespace Corvane::UI::Dialogs
