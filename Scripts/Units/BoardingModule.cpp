/*
 * Guards the boardable flag with the current rules and raises the ship's boarding events. Setting
 * the flag raises nothing by itself: a caller that gets true from the attempt has to raise the
 * event separately.
 */
#include "Scripts/Units/BoardingModule.h"

#include "Scripts/Crew/Rules/BoardingRules.h"
#include "Scripts/Interfaces/IBoardable.h"

namespace Corvane::Units {

using namespace Engine;

bool BoardingState::IsSafeBoarding() const {
    // Null rules give false, as the cast of a null pointer is null.
    return dynamic_cast<const Crew::Rules::TacticalBoardingRules*>(rules) != nullptr;
}

bool BoardingModule::TryBecomeBoardable(const Corvane::Components::Health::HealthComponent* health,
                                        const Crew::CrewComponent* crew) {
    // A ship that is already boardable answers false, so true marks only the change itself.
    if (_state.isBoardable || _state.rules == nullptr) {
        return false;
    }
    _state.isBoardable = _state.rules->CheckTransitionToBoardable(health, crew);
    return _state.isBoardable;
}

void BoardingModule::RaiseBecomeBoardable() const {
    _ship->OnBecomeBoardable.Raise();
}

void BoardingModule::RaiseBoardableReset() const {
    _ship->OnBoardableReset.Raise();
}

void BoardingModule::RaiseBoardingStarted() const {
    _ship->OnBoardingStarted.Raise();
}

} // namespace Corvane::Units
