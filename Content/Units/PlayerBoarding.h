#pragma once

namespace Corvane::Crew {
class BoardingController;
}

namespace Corvane::Units {
class UnitEntity;
}

namespace Content {

/// Gives the player's ship all it needs to board: ropes, a fighting crew, the lingering ring and the enemies' buttons.
Corvane::Crew::BoardingController& AddPlayerBoarding(Corvane::Units::UnitEntity& unit);

} // namespace Content
