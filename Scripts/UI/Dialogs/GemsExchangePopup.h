#pragma once

#include "Scripts/Economy/GemsExchangeQuote.h"
#include "Scripts/UISystem/Dialogs/SimpleDialogWithTransition.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Corvane::Economy {
class CurrencyModel;
class GemsExchangeService;
} // namespace Corvane::Economy

namespace Corvane::UI::Dialogs {

/// Offers to make up in gems for what the player lacks. With too few gems it leads on to the exchange.
class GemsExchangePopup final : public UISystem::Dialogs::SimpleDialogWithTransition {
public:
    Engine::Ref<Engine::Text> messageText;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Button> exchangeButton;
    Engine::Ref<Engine::Image> gemsIcon;
    Engine::Ref<Engine::Text> gemsAmountText;

    void Construct(const Economy::CurrencyModel& currencyModel, Economy::GemsExchangeService& gemsExchangeService);

    /// The quote is carried out, and the callback called, once at most.
    void ConfigPopup(const Economy::GemsExchangeQuote& quote, const Engine::Callback<>& onExchanged);

private:
    void Init() override;
    void OnExchangeClicked();

    const Economy::CurrencyModel* _currencyModel = nullptr;
    Economy::GemsExchangeService* _gemsExchangeService = nullptr;
    std::optional<Economy::GemsExchangeQuote> _quote;
    Engine::Callback<> _onExchanged;
    bool _isConfirmed = false;
};

} // namespace Corvane::UI::Dialogs
