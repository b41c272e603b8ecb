/*
 * Adds a damage factor and its duration to the base camp, and relies on the base for Init,
 * despawning and leaving.
 */
#pragma once

#include "Scripts/Structures/RewardCamps/RewardCamp.h"

namespace Corvane::Ads {
class AdService;
}

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace Corvane::Structures::RewardCamps {

/// For an ad, makes the ship's cannons hit harder for a while.
class DamageBoostDealerCamp final : public RewardCamp {
public:
    // A factor on damage, so 1 changes nothing and 1.5 adds half. The dialog's percentage and the
    // effect both derive from it.
    float damageMultiplier = 1.5f;

    void Construct(Ads::AdService& adService, Units::Player::PlayerController& playerController,
                   CustomJoystick& joystick, VFX::ReleaseHintService& releaseHintService,
                   const Game::GameSettings& gameSettings, UISystem::Dialogs::DialogsManager& dialogsManager);

private:
    bool CanOffer() const override;
    void OpenOffer() override;

    float BoostSeconds() const;
    void Boost();

    Ads::AdService* _adService = nullptr;
    Engine::Ref<Units::Player::PlayerController> _player;
    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
};

} // namespace Corvane::Structures::RewardCamps
