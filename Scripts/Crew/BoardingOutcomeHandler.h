#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Routine.h"
#include "Scripts/Crew/BoardingParty.h"
#include "Scripts/UI/Dialogs/LootReward.h"

namespace Corvane::Game {
class CoroutineRunner;
}

namespace Corvane::Units::Data {
class AIUnitModel;
}

namespace Questlines::Corvane {
class GameEventsService;
}

namespace Corvane::Crew {

class BoardingController;
class BoardingDockingService;
class BoardingRewardsService;
class IBoardingPresenter;

/// Plays out the end of a boarding: the prize is looted and sunk, or the player is beaten and the enemy sails on.
/// Its sequences run on the persistent runner, so that an abort does not stop them. They end silently with this
/// object, which its controller owns.
class BoardingOutcomeHandler final : public Engine::Object {
public:
    static constexpr float CapturedLabelSeconds = 3.8f;

    BoardingOutcomeHandler(Game::CoroutineRunner& coroutineRunner, BoardingRewardsService& rewards,
                           Questlines::Corvane::GameEventsService& gameEventsService, BoardingDockingService& docking,
                           IBoardingPresenter& presenter);

    void ConcludeBoarding(BoardingController& controller, ShipRef target, bool success, bool skipTilt,
                          const Engine::Callback<>& onFinished);
    /// Where crewless ships can be boarded, the one without a crew is taken without a fight.
    void StartPlayerCapturedDefeatFlow(BoardingController& controller, ShipRef target,
                                       const Engine::Callback<>& onFinished);
    void StartEnemyCapturedVictoryFlow(BoardingController& controller, ShipRef target,
                                       const Engine::Callback<>& onFinished);

    /// Cuts it loose, and lets it go on with what it was doing, if it still can.
    void RestoreAbortedTarget(const BoardingController& controller, ShipRef target) const;

private:
    /// The boarding that a sequence belongs to.
    struct Boarding {
        Engine::Ref<BoardingController> controller;
        ShipRef player;
        ShipRef target;
        const Units::Data::AIUnitModel* targetModel = nullptr;
        Engine::Callback<> onFinished;
    };

    /// From here on the target's death no longer aborts the boarding.
    static Boarding TakeOver(BoardingController& controller, ShipRef target, const Engine::Callback<>& onFinished);
    static void ClaimPrize(const Boarding& boarding);

    Engine::Routine ConcludeBoardingRoutine(Boarding boarding, bool success, bool skipTilt);
    Engine::Routine ShowLootPopupWithDelay(Boarding boarding, UI::Dialogs::LootRewards loot, float delay);
    void GrantRewardsAndCleanupTarget(const Boarding& boarding, const UI::Dialogs::LootRewards& loot);
    Engine::Routine DelayedBoardingCleanup(Boarding boarding);
    void SinkPrize(const Boarding& boarding) const;

    Engine::Routine DefeatRoutine(Boarding boarding);
    Engine::Routine PlayerCapturedDefeatFlow(Boarding boarding);
    Engine::Routine EnemyCapturedVictoryFlow(Boarding boarding);
    void ReleaseTarget(ShipRef target, const std::string& preBoardingState) const;

    Engine::Ref<Game::CoroutineRunner> _coroutineRunner;
    Engine::Ref<BoardingRewardsService> _rewards;
    Questlines::Corvane::GameEventsService* _gameEventsService;
    Engine::Ref<BoardingDockingService> _docking;
    IBoardingPresenter* _presenter;
};

} // namespace Corvane::Crew
