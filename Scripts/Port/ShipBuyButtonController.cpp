/*
 * Holds one offered ship at a time and turns a click on the button into a purchase of it. A
 * shortfall goes to the gems exchange, whose callback comes back to the same purchase path. Each
 * attempt is checked against the current offer, so the offer pointer decides whether a click or a
 * late answer still counts.
 */
#include "Scripts/Port/ShipBuyButtonController.h"

#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/GemsExchangeService.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/UI/BuyShipButton.h"

namespace Corvane::Port {

using namespace Engine;
using Shops::PurchaseResult;

ShipBuyButtonController::ShipBuyButtonController(Shops::IPurchaseService<ShipModel>& shop,
                                                 const Shops::IGemsExchangeable<ShipModel>& gemsExchangeShop,
                                                 Economy::GemsExchangeService& gemsExchangeService,
                                                 const Economy::CurrencyModel& currencyModel, UI::BuyShipButton& button,
                                                 const Callback<const ShipModel&>& onPurchased)
    : _shop(&shop),
      _gemsExchangeShop(&gemsExchangeShop),
      _gemsExchangeService(&gemsExchangeService),
      _currencyModel(&currencyModel),
      _button(button),
      _onPurchased(onPurchased) {
    // The offer is read at the click, not here, so one callback serves whichever ship is shown
    // later.
    button.SetCallback({this, [this] { TryBuy(_offered); }});
}

void ShipBuyButtonController::Show(const ShipModel& model) {
    // Must be set before the refresh, which does nothing without an offer.
    _offered = &model;
    Refresh();
    _button->Show(_currencyModel->GetResourceIcon(model.currency), static_cast<float>(model.price));
}

void ShipBuyButtonController::Hide() {
    _offered = nullptr;
    _button->Hide();
}

void ShipBuyButtonController::Refresh() const {
    if (_offered != nullptr) {
        const PurchaseResult result = _shop->CanPurchase(*_offered);
        _button->UpdateAvailability(result == PurchaseResult::Success,
                                    _gemsExchangeService->CanInteract(result, *_gemsExchangeShop, *_offered));
    }
}

void ShipBuyButtonController::TryBuy(const ShipModel* model) {
    // Stops a late exchange callback: if it was quoted for one ship and another is offered by
    // then, nothing is bought.
    if (model == nullptr || model != _offered) {
        return;
    }
    const PurchaseResult result = _shop->Purchase(*model);
    if (result == PurchaseResult::Success) {
        _onPurchased(*model);
    } else if (result == PurchaseResult::NotEnoughResources) {
        // The retry runs the whole purchase again, so it can succeed, or fall short and offer an
        // exchange once more.
        _gemsExchangeService->TryOfferExchange(*_gemsExchangeShop, *model, {this, [this, model] { TryBuy(model); }});
    }
}

} // namespace Corvane::Port
