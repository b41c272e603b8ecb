#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Crew/BoardingDetector.h"
#include "Scripts/Crew/BoardingOutcomeHandler.h"
#include "Scripts/Crew/IBoardingPresenter.h"
#include "Scripts/Crew/Processes/BoardingProcesses.h"

#include <array>
#include <memory>
#include <optional>

class CollisionRelay;

namespace PoolingSystem {
class PoolController;
class VFXPool;
} // namespace PoolingSystem

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace Corvane::Crew {

/// Drives the boardings of the player's ship: it looks out for a ship to board, ropes it in, sees the fight through and
/// hands the result to its outcome handler. The death of either ship aborts it.
class BoardingController final : public Engine::Component {
public:
    static constexpr float DOCKING_DURATION = 1.0f; ///< Seconds.

    Engine::Event<ShipRef> OnBoardingStarted;
    /// With whether it was won, as soon as that is decided. Not for an abort, nor for a crewless capture.
    Engine::Event<ShipRef, bool> OnBoardingFinished;

    Engine::Ref<BoardingDockingService> docking;
    Engine::Ref<CrewSkirmishManager> skirmish;
    PoolingSystem::VFXPool* vfxPool = nullptr;
    PoolingSystem::PoolController* uiPool = nullptr;

    void Construct(BoardingRewardsService& rewards, UISystem::Dialogs::DialogsManager& dialogsManager,
                   Questlines::Corvane::GameEventsService& gameEventsService, Game::CoroutineRunner& coroutineRunner,
                   const Game::GameSettings& gameSettings);

    /// Once the ship is built.
    void Init(ShipRef unit, Engine::Ref<CollisionRelay> shipInstanceCollisionRelay);

    ShipRef Unit() const { return _unit; }
    float DockingDuration() const { return DOCKING_DURATION; }
    const Game::GameSettings& Settings() const { return *_gameSettings; }
    /// From the first rope until the prize has sunk, or the defeat has played out.
    bool IsBoarding() const { return _isBoarding; }
    ShipRef ActiveBoardingTarget() const { return _activeBoardingTarget; }
    /// The name of the target's state when the boarding began, or empty.
    const std::string& TargetPreBoardingState() const { return _targetPreBoardingState; }

    bool CanBoard(ShipRef target) const {
        return docking && _detector && _detector->CanBoard(target, _isCaptureFlowActive);
    }
    /// However the ships lie: that is for the caller to check.
    void StartBoarding(ShipRef target);
    void ConcludeBoarding(ShipRef target, bool success, bool skipTilt);
    void AbortBoarding();

    /// For a revive.
    void StopDefeatVisuals() { _visuals->StopDefeatVisuals(); }
    /// Says over the player's own ship that it is taken.
    void PlayCapturedAnimation(float duration);

private:
    friend class BoardingOutcomeHandler;
    friend class Processes::HighRiskBoardingProcess;
    friend class Processes::HybridBoardingProcess;
    friend class Processes::TacticalBoardingProcess;

    void Update() override;
    /// The spoils of a boarding pay as their icons land, but the game may never be resumed. A scene that ends pays
    /// nothing more: an abandoned boarding lesson gives back all it gave.
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    void HandleCollisionStay(Engine::Collider& other) { TryBoardCandidate(other, /*fromCollision=*/true); }
    void TryBoardCandidate(Engine::Collider& other, bool fromCollision);

    Engine::Routine BoardingFlow(ShipRef target);
    Engine::Routine SafeCaptureRoutine(ShipRef target);
    Engine::Routine SkirmishRoutine(ShipRef target);

    void ResetState();
    void SuppressPlayerAims(bool suppress) { _visuals->SuppressPlayerAims(_unit, suppress); }
    void HandlePlayerDeath();
    void HandleTargetDeath();
    void HandleTargetDeathAfterVictory();

    Engine::Ref<BoardingRewardsService> _rewards;
    const Game::GameSettings* _gameSettings = nullptr;
    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
    Questlines::Corvane::GameEventsService* _gameEventsService = nullptr;
    Engine::Ref<Game::CoroutineRunner> _coroutineRunner;

    ShipRef _unit;
    bool _isBoarding = false;
    ShipRef _activeBoardingTarget;
    std::string _targetPreBoardingState;
    std::array<Engine::Ref<Engine::Collider>, 16> _overlapResults;
    bool _hasPlayerCooldown = false;
    bool _isCaptureFlowActive = false;

    std::unique_ptr<IBoardingPresenter> _visuals;
    std::optional<BoardingDetector> _detector;
    std::optional<BoardingOutcomeHandler> _outcomeHandler;
};

} // namespace Corvane::Crew
