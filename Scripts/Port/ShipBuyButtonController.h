#pragma once

#include "Engine/Core/Callback.h"
#include "Scripts/Shops/Core/IPurchaseService.h"
#include "Scripts/Shops/IGemsExchangeable.h"

namespace Corvane::Economy {
class CurrencyModel;
class GemsExchangeService;
} // namespace Corvane::Economy

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::UI {
class BuyShipButton;
}

namespace Corvane::Port {

/// Runs the shipyard's buy button: it shows the price of the ship on offer, and takes it, with gems for a shortfall.
class ShipBuyButtonController final : public Engine::Object {
public:
    using ShipModel = Ship::Data::ShipModel;

    ShipBuyButtonController(Shops::IPurchaseService<ShipModel>& shop,
                            const Shops::IGemsExchangeable<ShipModel>& gemsExchangeShop,
                            Economy::GemsExchangeService& gemsExchangeService,
                            const Economy::CurrencyModel& currencyModel, UI::BuyShipButton& button,
                            const Engine::Callback<const ShipModel&>& onPurchased);

    void Show(const ShipModel& model);
    /// Withdraws the offer, also from a gems quote that is still open.
    void Hide();
    void Refresh() const;

private:
    void TryBuy(const ShipModel* model);

    Shops::IPurchaseService<ShipModel>* _shop;
    const Shops::IGemsExchangeable<ShipModel>* _gemsExchangeShop;
    Economy::GemsExchangeService* _gemsExchangeService;
    const Economy::CurrencyModel* _currencyModel;
    Engine::Ref<UI::BuyShipButton> _button;
    Engine::Callback<const ShipModel&> _onPurchased;
    const ShipModel* _offered = nullptr;
};

} // namespace Corvane::Port
