/*
 * Declares the upgrade shop, a fading dialog that the tutorial can also use as a target. Its
 * content follows the ship selected in the ships controller, and the dialog keeps no copy of
 * levels or prices: each refresh asks the controller and the purchase service again. Construct
 * must run before Awake, which subscribes to the controller and the currency model.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/Shops/Core/IPurchaseService.h"
#include "Scripts/Shops/IGemsExchangeable.h"
#include "Scripts/Tutorial/Port/ITutorialTargetDialog.h"
#include "Scripts/UISystem/Dialogs/FadeDialog.h"

namespace Engine {
class Button;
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

namespace StatsSystem::Data {
class StatUpgradeConfig;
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
class TutorialSave;
}

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Corvane::UI::Shop {
class ShopNotification;
}

namespace Corvane::UI::Shop::Items {
class ShipUpgradeItem;
}

namespace Corvane::UI::Dialogs {

/// The port's shop for the stats of the ship on show. It sells nothing while that ship is not the player's.
class UpgradesShopDialog final : public UISystem::Dialogs::FadeDialog, public Tutorial::Port::ITutorialTargetDialog {
public:
    using StatUpgradeConfig = StatsSystem::Data::StatUpgradeConfig;

    Engine::Ref<Engine::Button> backButton;
    // Cloned once for each upgrade of the selected ship, under the container below.
    Engine::Template<Shop::Items::ShipUpgradeItem> itemTemplate;
    Engine::Ref<Engine::RectTransform> itemsContainer;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Shop::ShopNotification> notification;

    // The audio manager is the one dependency passed as a pointer and may be null; purchases are
    // then silent.
    void Construct(const Saves::TutorialSave& tutorialSave, Shops::IPurchaseService<StatUpgradeConfig>& shop,
                   const Shops::IGemsExchangeable<StatUpgradeConfig>& gemsExchangeShop,
                   Economy::GemsExchangeService& gemsExchangeService, Port::ShipsController& shipsController,
                   ::Questlines::Corvane::GameEventsService& gameEvents, Sounds::AudioManager* audioManager,
                   const Services::Localization::LocalizationService& localizationService,
                   const Game::VibrationController& vibrationController,
                   ::Analytics::AnalyticsWrapper& analyticsWrapper, Economy::CurrencyModel& currencyModel);

    void ShowDialog(const Engine::Callback<>& onEnd = {}) override;
    // Raises OnClosed before the fade starts, so listeners hear of the closing while the dialog is
    // still on view.
    void HideDialog() override;

    /// The row of the hold's capacity. The others stay locked until the rows are next refreshed.
    Engine::Ref<Engine::RectTransform> TutorialItemRect() override;

private:
    void Awake() override;

    void ClearItems();
    void SpawnItems();
    // Refreshes the existing rows without creating any, and does nothing if no ship is selected.
    void UpdateItems();
    void UpdateNotification();
    // True when the controller has player data for the selected ship. A ship can be on show
    // without it, and its rows are then locked.
    bool IsShipOwned() const;

    void OnShipChanged();
    void OnCurrencyChanged();
    // May run twice for one upgrade: once for the press and again after a gems exchange.
    void OnItemClicked(const StatUpgradeConfig& config);
    // Reached from the confirmation popup, or straight from OnItemClicked during the upgrade
    // tutorial.
    void OnPurchaseConfirmed(const StatUpgradeConfig& config);

    const Saves::TutorialSave* _tutorialSave = nullptr;
    Shops::IPurchaseService<StatUpgradeConfig>* _shop = nullptr;
    // Passed to the exchange service both when rows are enabled and when an exchange is offered,
    // so the two work from the same shop.
    const Shops::IGemsExchangeable<StatUpgradeConfig>* _gemsExchangeShop = nullptr;
    Economy::GemsExchangeService* _gemsExchangeService = nullptr;
    Engine::Ref<Port::ShipsController> _shipsController;
    ::Questlines::Corvane::GameEventsService* _gameEventsService = nullptr;
    Engine::Ref<Sounds::AudioManager> _audioManager;
    const Services::Localization::LocalizationService* _localizationService = nullptr;
    const Game::VibrationController* _vibrationController = nullptr;
    ::Analytics::AnalyticsWrapper* _analyticsWrapper = nullptr;
    // Watched for additions, which can make more upgrades affordable.
    Economy::CurrencyModel* _currencyModel = nullptr;
    // The rows on view, in the order of the ship's upgrade list. They belong to the ship that was
    // selected when they were spawned.
    std::vector<Engine::Ref<Shop::Items::ShipUpgradeItem>> _items;
};

} // namespace Corvane::UI::Dialogs
