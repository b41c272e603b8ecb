#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Economy/Core/ExchangeData.h"
#include "Scripts/Economy/Exchange/ExchangeRow.h"
#include "Scripts/Shops/Core/IPurchaseService.h"
#include "Scripts/UISystem/Dialogs/FadeDialog.h"

namespace Engine {
class Button;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Economy {
class CurrencyModel;
class ExchangeMatrix;
class ExchangePackIcons;
} // namespace Corvane::Economy

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Saves {
class ShipsSave;
}

namespace Corvane::UI::Screens {
class PortScreen;
}

namespace Corvane::UI::Dialogs {

class ExchangeItem;

/// Sells packs of coins for gems; a pack grows with the player's latest ship. The wallet is settled as the coins land
/// in their counter, and at once if the dialog closes or the scene ends before that.
class ExchangeShopDialog final : public UISystem::Dialogs::FadeDialog {
public:
    Engine::Ref<Engine::Button> backButton;
    Engine::OrderedMap<Economy::ExchangePack, Engine::Ref<ExchangeItem>> exchangePacks;

    void Construct(const Economy::ExchangePackIcons& exchangePackIcons, const Economy::ExchangeMatrix& exchangeMatrix,
                   const Shops::IPurchaseService<Economy::ExchangeData>& exchangeShop,
                   const Saves::ShipsSave& shipsSave, const Game::GameSettings& gameSettings,
                   const UISystem::Screens::ScreenManager& screenManager, Economy::CurrencyModel& currencyModel);

    void ShowDialog(const Engine::Callback<>& onEnd = {}) override;
    void HideDialog() override;

private:
    /// A pack on its way into the wallet.
    struct Flight {
        Economy::ExchangeCell offer;
        int remainingCoins = 0;
        int remainingGems = 0;
    };

    void Awake() override;
    void OnDestroy() override { SettleFlight(); }

    Corvane::Ship::Data::ShipType ResolveOwnedShipClass() const;
    void RefreshExchangePacks();
    void AskToConfirm(Economy::ExchangeData request, Economy::ExchangeCell offer);
    void ConfirmExchange(Economy::ExchangeData request, Economy::ExchangeCell offer);
    void Credit(Flight& flight, int coins);
    void SettleFlight();
    bool IsInFlight() const { return _flight != nullptr && _flight->remainingCoins > 0; }

    const Economy::ExchangePackIcons* _exchangePackIcons = nullptr;
    const Economy::ExchangeMatrix* _exchangeMatrix = nullptr;
    const Shops::IPurchaseService<Economy::ExchangeData>* _exchangeShop = nullptr;
    const Saves::ShipsSave* _shipsSave = nullptr;
    const Game::GameSettings* _gameSettings = nullptr;
    const UISystem::Screens::ScreenManager* _screenManager = nullptr;
    Economy::CurrencyModel* _currencyModel = nullptr;
    Engine::Ref<Screens::PortScreen> _portScreen;
    std::shared_ptr<Flight> _flight; ///< The latest. Its coins share it, so they can never pay into another.
};

} // namespace Corvane::UI::Dialogs
