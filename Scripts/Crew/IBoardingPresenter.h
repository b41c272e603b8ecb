#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Vector3.h"
#include "Scripts/Crew/BoardingParty.h"
#include "Scripts/UI/Dialogs/LootReward.h"

namespace Corvane::Units::Player {
class PlayerController;
}

namespace Corvane::Crew {

/// All that the player sees of a boarding's end.
class IBoardingPresenter {
public:
    virtual ~IBoardingPresenter() = default;

    /// The beaten ship smokes, and heels away from the winner.
    virtual void TiltShip(ShipRef defeated, ShipRef winner) = 0;
    /// Ends the latest tilt.
    virtual void StopDefeatVisuals() = 0;
    virtual void PlayCapturedAnimation(Engine::Vector3 position, float duration) = 0;
    /// The dialog may double the amounts before it calls back.
    virtual void ShowLootDialog(const UI::Dialogs::LootRewards& loot, ShipRef target, ShipRef player,
                                const Engine::Callback<>& onClosed) = 0;
    virtual void ShowReviveDialog(Engine::Ref<Units::Player::PlayerController> playerController,
                                  const Engine::Callback<>& onReviveSuccess,
                                  const Engine::Callback<>& onReviveFail) = 0;
    virtual void SuppressPlayerAims(ShipRef player, bool suppress) = 0;
};

} // namespace Corvane::Crew
