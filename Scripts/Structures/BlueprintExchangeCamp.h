/*
 * Declares a reward camp that adds a random blueprint type and a dialog to the base camp's life
 * cycle. Init and OnDespawn extend the base versions, so both must go on calling them.
 */
#pragma once

#include "Scripts/Economy/Core/WeaponBlueprintType.h"
#include "Scripts/Structures/RewardCamps/RewardCamp.h"

namespace Corvane::UI::Dialogs {
class BlueprintExchangeDialog;
}

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace Corvane::Structures {

/// Fuses blueprints of one tier, chosen by chance, and leaves when its dialog closes.
class BlueprintExchangeCamp final : public RewardCamps::RewardCamp {
public:
    void Construct(CustomJoystick& joystick, VFX::ReleaseHintService& releaseHintService,
                   const Game::GameSettings& gameSettings, UISystem::Dialogs::DialogsManager& dialogsManager);

    bool Init(const Engine::Callback<>& onDespawn) override;
    void OnDespawn() override;
    Economy::WeaponBlueprintType OfferType() const { return _offerType; }

private:
    // Sets no condition of its own on the offer.
    bool CanOffer() const override { return true; }
    void OpenOffer() override;

    void HandleDialogClosed();
    // Stops listening to the dialog but does not close it.
    void ForgetDialog();

    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
    Engine::Ref<UI::Dialogs::BlueprintExchangeDialog> _dialog; ///< While it is open.
    // Drawn anew by each Init, and meaningful only after the first.
    Economy::WeaponBlueprintType _offerType{};
};

} // namespace Corvane::Structures
