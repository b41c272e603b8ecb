/*
 * Picks how a boarding runs and returns it as a routine. Two of the processes, and the hybrid one
 * against a living crew, hand straight over to the controller's SkirmishRoutine, while a target
 * without a crew goes through ShowOfForce. The processes hold no state, so one static instance of
 * each serves all boardings.
 */
#include "Scripts/Crew/Processes/BoardingProcesses.h"

#include "Engine/Scene/Time.h"
#include "Scripts/Crew/BoardingController.h"
#include "Scripts/Crew/CrewSkirmishManager.h"
#include "Scripts/Game/GameSettings.h"

namespace Corvane::Crew::Processes {

using namespace Engine;

namespace {

constexpr float ShowOfForceSeconds = 1.0f;

} // namespace

Routine HighRiskBoardingProcess::Run(Ref<BoardingController> controller, ShipRef target) const {
    return controller->SkirmishRoutine(target);
}

Routine TacticalBoardingProcess::Run(Ref<BoardingController> controller, ShipRef target) const {
    return controller->SkirmishRoutine(target);
}

Routine HybridBoardingProcess::Run(Ref<BoardingController> controller, ShipRef target) const {
    // Run is not a coroutine itself, so the crew is checked at the call, not when the routine
    // first resumes.
    if (!BoardingParty::IsCrewLost(*target)) {
        return controller->SkirmishRoutine(target);
    }
    return ShowOfForce(controller, target);
}

Routine HybridBoardingProcess::ShowOfForce(Ref<BoardingController> controller, ShipRef target) {
    controller->skirmish->ForceStartSkirmish(target);
    for (float elapsed = 0.0f; elapsed < ShowOfForceSeconds; elapsed += Time::DeltaTime()) {
        // Registered anew in each frame, about 60 times at 60 frames a second.
        controller->skirmish->RegisterCollision(target);
        co_await NextFrame();
    }
    co_await controller->SafeCaptureRoutine(target);
    // The forced skirmish lasts through the capture too, and is stopped only after it.
    controller->skirmish->ForceStopSkirmish(target);
}

const IBoardingProcess& BoardingProcessFactory::GetProcess(Game::BoardingConditionType type) {
    static const HighRiskBoardingProcess highRisk;
    static const TacticalBoardingProcess tactical;
    static const HybridBoardingProcess hybrid;
    switch (type) {
    case Game::BoardingConditionType::Hybrid:
        return hybrid;
    case Game::BoardingConditionType::CrewHP_Depleted:
        return tactical;
    default:
        return highRisk;
    }
}

} // namespace Corvane::Crew::Processes
