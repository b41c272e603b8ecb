#pragma once

#include "Scripts/Crew/Rules/IBoardingRules.h"

namespace Corvane::Interfaces {
class IBoardable;
}

namespace Corvane::Units {

/// Where a ship stands with boarders.
struct BoardingState {
    const Crew::Rules::IBoardingRules* rules = nullptr; ///< Without any, it never becomes boardable.
    bool isBoardable = false;
    bool isBoarded = false;
    bool wasBoarded = false;

    bool IsSafeBoarding() const;
};

/// Keeps a ship's boarding state, and tells the ship's listeners about it.
class BoardingModule {
public:
    explicit BoardingModule(Interfaces::IBoardable& ship) : _ship(&ship) {}

    const BoardingState& State() const { return _state; }
    void SetRules(const Crew::Rules::IBoardingRules* rules) { _state.rules = rules; }
    void SetBoardableFlag(bool value) { _state.isBoardable = value; }
    void SetBoarded(bool value) { _state.isBoarded = value; }
    void SetWasBoarded(bool value) { _state.wasBoarded = value; }
    void ResetFlags() { _state.isBoardable = _state.isBoarded = false; }

    bool CanBecomeBoardable(bool isDead) const { return _state.rules != nullptr && !isDead && !_state.isBoarded; }
    /// Sets the flag if the rules say so, and answers whether it did.
    bool TryBecomeBoardable(const Corvane::Components::Health::HealthComponent* health,
                            const Crew::CrewComponent* crew);

    void RaiseBecomeBoardable() const;
    void RaiseBoardableReset() const;
    void RaiseBoardingStarted() const;

private:
    Interfaces::IBoardable* _ship;
    BoardingState _state;
};

} // namespace Corvane::Units
