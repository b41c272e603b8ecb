/*
 * Swaps the ship's input twice: Init puts the autopilot in place of the input held by the base
 * class, and FinishTutorialAutopilot puts that input back. In between, Update drives the
 * navigation agent and gives it the next waypoint as each path ends. Construct must run before
 * Init, which dereferences both the wind and the agent.
 */
#include "Scripts/Tutorial/TutorialPlayerController.h"

#include "Engine/Scene/Container.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/CustomJoystick/HandFollowTarget.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/Ship/Components/ShipMovementComponent.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Strategies/Input/AISailingInputStrategy.h"
#include "Scripts/Strategies/Input/TutorialAutopilotInputStrategy.h"

namespace Corvane::Tutorial {

using namespace Engine;
using Strategies::Input::AISailingInputStrategy;
using Strategies::Input::TutorialAutopilotInputStrategy;

namespace {

struct AutopilotEvents {
    Event<> started;
    Event<> finished;
};

} // namespace

Event<>& TutorialPlayerController::OnAutopilotStarted() {
    return PerRun<AutopilotEvents>().started;
}

Event<>& TutorialPlayerController::OnAutopilotFinished() {
    return PerRun<AutopilotEvents>().finished;
}

void TutorialPlayerController::Construct(Container& container, std::unique_ptr<Navigation::NavigationAgent> agent,
                                         const Game::Wind& wind) {
    container.Inject<PlayerController>(*this);
    _agent = std::move(agent);
    _wind = &wind;
}

void TutorialPlayerController::Init() {
    PlayerController::Init();
    // Kept before SetInput puts the autopilot in its place, so that the same input can be handed
    // back at the end.
    _joystickInput = _input;
    _joystickInput->ToggleInput(false);
    _autopilot = std::make_shared<TutorialAutopilotInputStrategy>(
        std::make_shared<AISailingInputStrategy>(*_wind, *tutorialShipModel), _joystickInput);
    SetInput(_autopilot);

    _agent->Init(GetTransform(), *_autopilot, tutorialShipModel->baseStats.At(StatsSystem::Data::StatType::UpwindAngle),
                 MaxWorldRadius(), /*rerouteOnObstacle=*/true);
    SailTo(0);
    _autopilot->ToggleInput(true);
    OnAutopilotStarted().Raise();
}

void TutorialPlayerController::Update() {
    PlayerController::Update();
    if (!_currentWp) {
        return;
    }
    _agent->Update();
    if (!_agent->IsPathFinished()) {
        return;
    }
    // With three waypoints, index 1 gives 2 < 3 and sails on to the last; index 2 gives 3 < 3,
    // which is false, and ends the voyage.
    if (_wpIndex + 1 < waypoints.size()) {
        SailTo(_wpIndex + 1);
    } else {
        FinishTutorialAutopilot();
    }
}

void TutorialPlayerController::SailTo(size_t index) {
    _wpIndex = index;
    _currentWp = waypoints.at(index);
    _agent->SetDestination(_currentWp->Position());
}

void TutorialPlayerController::FinishTutorialAutopilot() {
    // Emptying this makes Update return early from now on, so the agent is not updated after
    // Dispose.
    _currentWp = nullptr;
    _agent->Dispose();
    _autopilot->ToggleInput(false);
    SetInput(_joystickInput);
    _joystickInput->ToggleInput(true);
    handFollowTarget->SetEnabled(false);
    OnAutopilotFinished().Raise();
}

} // namespace Corvane::Tutorial
