#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Saves/ShipSaveData.h"
#include "Scripts/Shops/Core/IPurchaseService.h"
#include "Scripts/Shops/IGemsExchangeable.h"

class ShipCameraFramer;

namespace Analytics {
class AnalyticsWrapper;
}

namespace Corvane::Attachments {
class AttachmentsController;
}

namespace Corvane::Economy {
class CurrencyModel;
class GemsExchangeService;
} // namespace Corvane::Economy

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Saves {
class ShipsSave;
class TutorialSave;
class WeaponsSave;
} // namespace Corvane::Saves

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::Tutorial {
class TutorialSaveConfig;
}

namespace Corvane::UI::Shop {
class ShopNotification;
}

namespace Corvane::UI::Screens {
class PortScreen;
}

namespace PoolingSystem {
class ShipsPool;
}

namespace Questlines::Corvane {
class GameEventsService;
}

namespace Sounds {
class AudioManager;
}

namespace StatsSystem::Data {
class StatUpgradeConfig;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Port {

class PortShipSpawner;
class ShipAvailabilityNotifier;
class ShipBuyButtonController;
class ShipCarouselNavigator;
class ShipGranter;
class ShipStatsController;

/// The shipyard. It shows one ship at a time, at its own transform: stepping onto an owned one makes that the ship that
/// sails, and one that follows an owned one can be bought.
class ShipsController final : public Engine::Component {
public:
    using ShipModel = Ship::Data::ShipModel;

    /// When a change starts, CurrentShip is the new ship already.
    Engine::Event<> OnShipChangeStarted;
    Engine::Event<> OnShipChangeFinished;
    Engine::Event<> OnShipBought;

    PoolingSystem::ShipsPool* shipsPool = nullptr;
    const Tutorial::TutorialSaveConfig* tutorialSaveConfig = nullptr;
    Engine::Ref<ShipCameraFramer> cameraFramer;
    Engine::Ref<UI::Shop::ShopNotification> shopNotification;

    ShipsController();
    ~ShipsController() override;

    void Construct(Saves::ShipsSave& shipsSave, Saves::WeaponsSave& weaponsSave,
                   Shops::IPurchaseService<ShipModel>& shop,
                   const Shops::IGemsExchangeable<ShipModel>& gemsExchangeShop,
                   Economy::GemsExchangeService& gemsExchangeService,
                   Questlines::Corvane::GameEventsService& gameEvents, const Saves::TutorialSave& tutorialSave,
                   Sounds::AudioManager& audioManager, ::Analytics::AnalyticsWrapper& analyticsWrapper,
                   const Game::GameSettings& gameSettings, const UISystem::Screens::ScreenManager& screenManager,
                   Economy::CurrencyModel& currencyModel);

    /// The ship on show, owned or not. Null until it has woken.
    const ShipModel* SelectedModel() const { return _selectedModel; }
    Engine::Ref<Attachments::AttachmentsController> CurrentShip() const;
    /// Whether the ship on show is the player's, and has come to rest in the berth.
    bool IsShowingOwnShip() const { return !_isShipArriving && TryGetSelectedShipData() != nullptr; }
    /// While the ship on show is not owned, these answer nothing, 0 or false, and change nothing.
    std::shared_ptr<Saves::ShipSaveData> TryGetSelectedShipData() const;
    int GetStatLevel(StatsSystem::Data::StatType stat) const;
    bool TryIncrementStatLevel(const StatsSystem::Data::StatUpgradeConfig& config);
    void UpdateEquipmentData(Saves::EntryList<Saves::ShipSaveData::EquipmentData> equipment);

    /// Only notes it as the one on show.
    void SelectShip(const ShipModel& model);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitSelectedShip();
    void NextShip() { Browse(+1); }
    void PreviousShip() { Browse(-1); }
    void Browse(int direction);
    void SpawnShip(bool isAvailable, int direction);
    void HandleShipArrived();
    /// Brings the arrows, buttons, price, hint and badge into line with the ship on show.
    void RefreshScreen();
    void OnShipPurchased(const ShipModel& model);
    void ApplyGoButtonRule();
    void HandleCurrencyChanged();
    void HandleShipsReplaced();
    void ReloadInventories();

    Saves::ShipsSave* _shipsSave = nullptr;
    Saves::WeaponsSave* _weaponsSave = nullptr;
    Shops::IPurchaseService<ShipModel>* _shop = nullptr;
    const Shops::IGemsExchangeable<ShipModel>* _gemsExchangeShop = nullptr;
    Economy::GemsExchangeService* _gemsExchangeService = nullptr;
    Questlines::Corvane::GameEventsService* _gameEvents = nullptr;
    const Saves::TutorialSave* _tutorialSave = nullptr;
    Engine::Ref<Sounds::AudioManager> _audioManager;
    ::Analytics::AnalyticsWrapper* _analyticsWrapper = nullptr;
    const Game::GameSettings* _gameSettings = nullptr;
    const UISystem::Screens::ScreenManager* _screenManager = nullptr;
    Economy::CurrencyModel* _currencyModel = nullptr;

    std::unique_ptr<PortShipSpawner> _spawner;
    std::unique_ptr<ShipGranter> _granter;
    std::unique_ptr<ShipStatsController> _stats;
    std::unique_ptr<ShipCarouselNavigator> _navigator;
    std::unique_ptr<ShipAvailabilityNotifier> _notifier;
    std::unique_ptr<ShipBuyButtonController> _buyButton;

    Engine::Ref<UI::Screens::PortScreen> _portScreen;
    const ShipModel* _selectedModel = nullptr;
    const ShipModel* _previousModel = nullptr;
    bool _isShipArriving = false;
};

} // namespace Corvane::Port
