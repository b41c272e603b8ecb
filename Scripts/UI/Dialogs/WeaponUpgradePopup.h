/*
 * Declares the upgrade card: the widgets it fills, the services it borrows, and the item with the
 * shop's last answer about it. The three static events let other code follow upgrades, opening and
 * closing without holding the popup. SetItem, the currency event and the evolution event all end
 * in the same refresh, so the buttons follow _result. Construct must come before Awake, which
 * subscribes to the currency model.
 */
#pragma once

#include "Scripts/Data/ItemData.h"
#include "Scripts/Shops/Core/IPurchaseService.h"
#include "Scripts/Shops/IGemsExchangeable.h"
#include "Scripts/UISystem/Dialogs/BaseDialog.h"

namespace Engine {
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
class VibrationController;
}

namespace Corvane::Port {
class ShipsController;
}

namespace Corvane::Saves {
class StatusEffectsSave;
class WeaponsSave;
} // namespace Corvane::Saves

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Corvane::UI::Weapon {
class WeaponStatsView;
class WeaponView;
} // namespace Corvane::UI::Weapon

namespace Corvane::UI::Dialogs {

/// The card of one of the player's weapons, which sells its next level and at the last one leads to its evolutions. It
/// does not pause, and leaves the ship and the dock in reach. Call SetItem, then ShowDialog.
class WeaponUpgradePopup final : public UISystem::Dialogs::BaseDialog {
public:
    using ItemData = Corvane::Data::ItemData;

    /// With the item's GUID.
    static Engine::Event<const std::string&>& OnUpgraded();
    static Engine::Event<>& OnShown();
    // Raised by Hide, at its very start.
    static Engine::Event<>& OnClosed();

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Weapon::WeaponStatsView> statsView;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Image> currencyIcon;
    Engine::Ref<Engine::Button> upgradeButton;
    Engine::Ref<Engine::Button> evolutionButton;
    Engine::Ref<Weapon::WeaponView> slot;
    std::vector<Engine::Ref<Engine::Image>> coloredImages;

    void Construct(Shops::IPurchaseService<ItemData>& shop, const Shops::IGemsExchangeable<ItemData>& gemsExchangeShop,
                   Economy::GemsExchangeService& gemsExchangeService, Saves::WeaponsSave& weaponsSave,
                   ::Questlines::Corvane::GameEventsService& gameEvents, Port::ShipsController& shipsController,
                   const Saves::StatusEffectsSave& statusEffectsSave, Sounds::AudioManager* audioManager,
                   const Services::Localization::LocalizationService& localizationService,
                   const Game::VibrationController& vibrationController,
                   ::Analytics::AnalyticsWrapper& analyticsWrapper, Economy::CurrencyModel& currencyModel);

    // Null drops the current item but leaves the old texts and pictures in place. Without the
    // controls both buttons are hidden and the shop is not asked.
    void SetItem(std::shared_ptr<ItemData> item, bool showUpgradeControls);
    Engine::Ref<Engine::RectTransform> UpgradeButtonRect() const;

    void ShowDialog(const Engine::Callback<>& onEnd = {}) override;
    void Hide(const Engine::Callback<>& end) override;

private:
    void Awake() override;
    // Empty because the buttons and events are wired in Awake.
    void Init() override {}

    // Refreshes _result, both buttons and the colour of the price; does nothing without an item.
    void UpdateAvailability();
    void TryPurchaseUpgrade();
    void OpenEvolution() const;
    void OnWeaponEvolved(const ItemData& item);

    // Borrowed, like the other raw service pointers here, so the services must outlive the popup.
    Shops::IPurchaseService<ItemData>* _shop = nullptr;
    const Shops::IGemsExchangeable<ItemData>* _gemsExchangeShop = nullptr;
    Economy::GemsExchangeService* _gemsExchangeService = nullptr;
    Saves::WeaponsSave* _weaponsSave = nullptr;
    ::Questlines::Corvane::GameEventsService* _gameEvents = nullptr;
    Engine::Ref<Port::ShipsController> _shipsController;
    const Saves::StatusEffectsSave* _statusEffectsSave = nullptr;
    // Empty when Construct was given null, and the purchase sound is then skipped.
    Engine::Ref<Sounds::AudioManager> _audioManager;
    const Services::Localization::LocalizationService* _localizationService = nullptr;
    const Game::VibrationController* _vibrationController = nullptr;
    ::Analytics::AnalyticsWrapper* _analyticsWrapper = nullptr;
    Economy::CurrencyModel* _currencyModel = nullptr;
    // Shared with the caller of SetItem, so a level bought here is seen there too.
    std::shared_ptr<ItemData> _item;
    // The shop's last answer for an item, kept so that SetItem can tell the stats view about the
    // last level, for which RequirementsNotMet stands.
    Shops::PurchaseResult _result = Shops::PurchaseResult::Success;
};

} // namespace Corvane::UI::Dialogs
