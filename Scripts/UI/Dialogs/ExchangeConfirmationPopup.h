#pragma once

#include "Scripts/UISystem/Dialogs/SimpleDialogWithTransition.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Corvane::Economy {
struct PackIconSet;
}

namespace Corvane {

/// Asks whether to give gems for a pack of coins.
class ExchangeConfirmationPopup final : public UISystem::Dialogs::SimpleDialogWithTransition {
public:
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Image> gemsImage;
    Engine::Ref<Engine::Image> coinsImage;
    Engine::Ref<Engine::Text> gemsText;
    Engine::Ref<Engine::Text> coinsText;

    /// The callback is called once at most.
    void ConfigPopup(const Economy::PackIconSet& pack, int gemsPrice, std::string_view coins,
                     const Engine::Callback<>& onConfirmed);

private:
    void Init() override;
    void Confirm();

    Engine::Callback<> _onConfirmed;
    bool _isConfirmed = false;
};

} // namespace Corvane
