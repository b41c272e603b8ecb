#pragma once

#include "Scripts/Crew/Rules/IBoardingRules.h"

namespace Corvane::Game {
enum class BoardingConditionType;
}

namespace Corvane::Crew::Rules {

/// Boardable when the hull is beaten and the crew still fights.
class HighRiskBoardingRules final : public IBoardingRules {
public:
    bool CheckTransitionToBoardable(const HealthComponent* health, const CrewComponent* crew) const override;
    bool IsBoardingSafe(const CrewComponent* crew) const override;
    bool ShouldDieNormally(const HealthComponent* health, const CrewComponent* crew) const override;
};

/// Boardable when the crew is beaten and the hull still floats.
class TacticalBoardingRules final : public IBoardingRules {
public:
    bool CheckTransitionToBoardable(const HealthComponent* health, const CrewComponent* crew) const override;
    bool IsBoardingSafe(const CrewComponent*) const override { return true; }
    bool ShouldDieNormally(const HealthComponent* health, const CrewComponent* crew) const override;
};

/// Boardable when one of the two is beaten, but not both.
class HybridBoardingRules final : public IBoardingRules {
public:
    bool CheckTransitionToBoardable(const HealthComponent* health, const CrewComponent* crew) const override;
    bool IsBoardingSafe(const CrewComponent* crew) const override;
    bool ShouldDieNormally(const HealthComponent* health, const CrewComponent* crew) const override;
};

namespace BoardingRulesFactory {

/// The rule sets have no state, so all ships share them.
const IBoardingRules& GetRules(Game::BoardingConditionType type);

} // namespace BoardingRulesFactory

} // namespace Corvane::Crew::Rules
