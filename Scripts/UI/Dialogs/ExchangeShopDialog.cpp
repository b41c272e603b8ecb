/*
 * Offers packs of coins and pays them out in steps. A click on a cell leads to the confirmation
 * popup, and a yes there to ConfirmExchange, which records a Flight and starts the animation. Each
 * landing goes through Credit, which adds coins and takes gems in proportion. The wallet's event
 * leads back to RefreshExchangePacks, which keeps the cells locked while the flight still owes
 * coins.
 */
#include "Scripts/UI/Dialogs/ExchangeShopDialog.h"

#include "Engine/UI/Button.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/Exchange/ExchangeMatrix.h"
#include "Scripts/Economy/ExchangePackIcons.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/UI/Counters/CountersHandler.h"
#include "Scripts/UI/Dialogs/ExchangeConfirmationPopup.h"
#include "Scripts/UI/Dialogs/ExchangeItem.h"
#include "Scripts/UI/Screens/PortScreen.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Utils/ConvertUtil.h"

#include <ranges>

namespace Corvane::UI::Dialogs {

using namespace Engine;
using namespace Economy;
using Shops::PurchaseResult;

namespace {

std::string CoinsText(ExchangeCell offer) {
    return ::Utils::ConvertUtil::ConvertFloat(static_cast<float>(offer.amount));
}

// The division is done in float because integers would lose the share: 33 / 100 would be 0 before
// the price came in. The offer's amount must not be zero.
int GemsShare(int coins, ExchangeCell offer) {
    return Math::RoundToInt(static_cast<float>(coins) / static_cast<float>(offer.amount) *
                            static_cast<float>(offer.price));
}

} // namespace

void ExchangeShopDialog::Construct(const ExchangePackIcons& exchangePackIcons, const ExchangeMatrix& exchangeMatrix,
                                   const Shops::IPurchaseService<ExchangeData>& exchangeShop,
                                   const Saves::ShipsSave& shipsSave, const Game::GameSettings& gameSettings,
                                   const UISystem::Screens::ScreenManager& screenManager,
                                   CurrencyModel& currencyModel) {
    _exchangePackIcons = &exchangePackIcons;
    _exchangeMatrix = &exchangeMatrix;
    _exchangeShop = &exchangeShop;
    _shipsSave = &shipsSave;
    _gameSettings = &gameSettings;
    _screenManager = &screenManager;
    _currencyModel = &currencyModel;
}

void ExchangeShopDialog::Awake() {
    FadeDialog::Awake();
    backButton->OnClick.Add(this, &ExchangeShopDialog::HideDialog);
    _currencyModel->OnAdd.Add(this, &ExchangeShopDialog::RefreshExchangePacks);
}

void ExchangeShopDialog::ShowDialog(const Callback<>& onEnd) {
    FadeDialog::ShowDialog(onEnd);
    // Looked up at the first showing and then kept. ConfirmExchange uses it unchecked and so
    // relies on the dialog having been shown, while HideDialog does check it.
    if (!_portScreen) {
        _portScreen = _screenManager->GetScreen<Screens::PortScreen>();
    }
    _portScreen->countersHandler->SetCounterVisibility(CurrencyType::Steel, false);
    RefreshExchangePacks();
}

void ExchangeShopDialog::HideDialog() {
    SettleFlight(); // Or the gems that are still owed could be spent in another shop.
    if (_portScreen) {
        _portScreen->countersHandler->ResetCountersVisibility();
    }
    FadeDialog::HideDialog();
}

// Goes from the last owned ship backwards and skips those whose id the settings do not know. If
// none is left, the first available ship decides, so that list must not be empty.
Corvane::Ship::Data::ShipType ExchangeShopDialog::ResolveOwnedShipClass() const {
    for (const auto& ship : std::views::reverse(_shipsSave->OwnedShips())) {
        if (const auto* const model = _gameSettings->GetShipByID(ship->id)) {
            return model->ShipClass();
        }
    }
    return _gameSettings->availableShips.at(0)->ShipClass();
}

void ExchangeShopDialog::RefreshExchangePacks() {
    const auto shipClass = ResolveOwnedShipClass();
    const std::string scope = ResourceExchangeKey::For(shipClass);
    for (const auto& [pack, cell] : exchangePacks) {
        const std::optional<ExchangeCell> offer =
            _exchangeMatrix->TryGetGemsCell(CurrencyType::Coins, static_cast<int>(pack), scope);
        // A pack with no offer for this ship class is hidden, and the same cell comes back once a
        // later refresh finds one.
        cell->GetGameObject().SetActive(offer.has_value());
        if (!offer) {
            continue;
        }
        const ExchangeData request{shipClass, pack};
        // Only a lack of resources locks the cell. Any other refusal leaves it clickable and is
        // caught in ConfirmExchange, which insists on Success.
        const bool isAffordable = _exchangeShop->CanPurchase(request) != PurchaseResult::NotEnoughResources;
        cell->Init(*_exchangePackIcons->Get(pack), offer->price, CoinsText(*offer), isAffordable,
                   {this, [this, request, offer] { AskToConfirm(request, *offer); }});
        // Has to come after Init, which sets the button by affordability alone. During a flight
        // the wallet still holds gems that are already owed, so affordability says too much.
        if (IsInFlight()) {
            cell->SetInteractable(false);
        }
    }
}

void ExchangeShopDialog::AskToConfirm(ExchangeData request, ExchangeCell offer) {
    const auto popup = GetDialogsManager().GetDialog<ExchangeConfirmationPopup>();
    popup->ConfigPopup(*_exchangePackIcons->Get(request.packType), offer.price, CoinsText(offer),
                       {this, [this, request, offer] { ConfirmExchange(request, offer); }});
    popup->ShowDialog();
    RefreshExchangePacks();
}

void ExchangeShopDialog::ConfirmExchange(ExchangeData request, ExchangeCell offer) {
    // Checked again because the wallet may have changed between the drawing of the cell and the
    // answer in the popup.
    if (IsInFlight() || _exchangeShop->CanPurchase(request) != PurchaseResult::Success) {
        return;
    }
    // Nothing is paid yet; this only records what is owed. It has to precede the refresh, which
    // locks the cells by it, and the lambda below, which copies the pointer.
    _flight = std::make_shared<Flight>(Flight{offer, offer.amount, offer.price});
    RefreshExchangePacks();
    const Vector3 from = exchangePacks.At(request.packType)->GetTransform().Position();
    _portScreen->PlayFlyCurrencyAnimation(offer.amount, from, CurrencyType::Coins,
                                          {this, [this, flight = _flight](int coins) { Credit(*flight, coins); }});
}

void ExchangeShopDialog::Credit(Flight& flight, int coins) {
    // Coins that land after SettleFlight reach a flight that is already paid up, and are ignored
    // here.
    if (flight.remainingCoins <= 0) {
        return;
    }
    const bool isLast = flight.remainingCoins <= coins;
    const int credited = std::min(flight.remainingCoins, coins);
    // The last landing takes all the gems left, so rounding never changes the total. For 100 coins
    // at 10 gems, landings of 33, 33 and 34 cost 3, 3 and the remaining 4. With landings of 16,
    // each 1.6 rounds up to 2 and five of them use up the price, so the minimum makes the sixth
    // cost 0.
    const int gems = isLast ? flight.remainingGems : std::min(flight.remainingGems, GemsShare(credited, flight.offer));
    // Both are reduced before the wallet changes, because its event runs RefreshExchangePacks,
    // which asks IsInFlight.
    flight.remainingCoins -= credited;
    flight.remainingGems -= gems;

    // Each change of the wallet refreshes the cells, so the last one unlocks them.
    _currencyModel->Add(CurrencyType::Coins, credited);
    _currencyModel->Add(CurrencyType::Gems, -gems);
}

void ExchangeShopDialog::SettleFlight() {
    if (IsInFlight()) {
        // Asking for exactly what remains makes this the last landing, so all the remaining gems
        // go with it.
        Credit(*_flight, _flight->remainingCoins);
    }
}

} // namespace Corvane::UI::Dialogs
