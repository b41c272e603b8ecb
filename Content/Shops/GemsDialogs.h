#pragma once

namespace Engine {
class GameObject;
}

namespace Corvane {
class ExchangeConfirmationPopup;
}

namespace Corvane::UI::Dialogs {
class ExchangeShopDialog;
class GemsExchangePopup;
} // namespace Corvane::UI::Dialogs

namespace Content {

// The dialogs in which gems buy something else.

Corvane::UI::Dialogs::ExchangeShopDialog& BuildExchangeShop(Engine::GameObject& object);
Corvane::ExchangeConfirmationPopup& BuildExchangeConfirmation(Engine::GameObject& object);
Corvane::UI::Dialogs::GemsExchangePopup& BuildGemsExchangePopup(Engine::GameObject& object);

} // namespace Content
