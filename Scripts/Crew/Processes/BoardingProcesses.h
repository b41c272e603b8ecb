#pragma once

#include "Scripts/Crew/Processes/IBoardingProcess.h"

namespace Corvane::Game {
enum class BoardingConditionType;
}

namespace Corvane::Crew::Processes {

/// The crews fight until one is dead.
class HighRiskBoardingProcess final : public IBoardingProcess {
public:
    Engine::Routine Run(Engine::Ref<BoardingController> controller, ShipRef target) const override;
};

/// The crews fight until one is dead.
class TacticalBoardingProcess final : public IBoardingProcess {
public:
    Engine::Routine Run(Engine::Ref<BoardingController> controller, ShipRef target) const override;
};

/// The same, but a ship without defenders is taken after a short show of force.
class HybridBoardingProcess final : public IBoardingProcess {
public:
    Engine::Routine Run(Engine::Ref<BoardingController> controller, ShipRef target) const override;

private:
    static Engine::Routine ShowOfForce(Engine::Ref<BoardingController> controller, ShipRef target);
};

namespace BoardingProcessFactory {

/// An unknown condition counts as high risk.
const IBoardingProcess& GetProcess(Game::BoardingConditionType type);

} // namespace BoardingProcessFactory

} // namespace Corvane::Crew::Processes
