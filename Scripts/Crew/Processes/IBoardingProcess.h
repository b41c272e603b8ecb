#pragma once

#include "Engine/Scene/Routine.h"
#include "Scripts/Crew/BoardingParty.h"

namespace Corvane::Crew {
class BoardingController;
}

namespace Corvane::Crew::Processes {

/// How a boarding is fought out, once the two ships lie together.
class IBoardingProcess {
public:
    virtual ~IBoardingProcess() = default;

    /// Ends by concluding the boarding.
    virtual Engine::Routine Run(Engine::Ref<BoardingController> controller, ShipRef target) const = 0;
};

} // namespace Corvane::Crew::Processes
