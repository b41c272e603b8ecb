/*
 * Declares a stateless judge that is bound to one ship and asked about each candidate through
 * CanBoard, with the private checks as its successive stages.
 */
#pragma once

#include "Scripts/Crew/BoardingParty.h"

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Crew {

class CrewSkirmishManager;

/// Judges whether the player's ship may board another, as the two lie now.
class BoardingDetector {
public:
    BoardingDetector(ShipRef unit, const Game::GameSettings& gameSettings, Engine::Ref<CrewSkirmishManager> skirmish)
        : _unit(unit), _gameSettings(&gameSettings), _skirmish(skirmish) {}

    bool CanBoard(ShipRef target, bool isCaptureFlowActive) const;

private:
    bool CheckCrews(const Interfaces::IShipUnit& target) const;
    bool CheckApproach(const Interfaces::IShipUnit& target) const;
    bool CheckRelaxedAngleCondition(const Interfaces::IShipUnit& target, float maxAngleDegrees) const;
    bool CheckVelocityLimit(const Interfaces::IShipUnit& target) const;

    ShipRef _unit;
    // Kept as a plain pointer to the caller's object, so the settings must outlive the detector.
    const Game::GameSettings* _gameSettings;
    Engine::Ref<CrewSkirmishManager> _skirmish;
};

} // namespace Corvane::Crew
