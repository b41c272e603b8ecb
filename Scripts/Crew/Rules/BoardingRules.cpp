/*
 * Answers from the state of hull and crew whether a ship becomes boardable, can be taken without a
 * fight, or dies as usual. The rule sets share the tests IsManned and CanFight, which accept a
 * null crew and so must come before any call on it. GetRules picks the set by condition.
 */
#include "Scripts/Crew/Rules/BoardingRules.h"

#include "Scripts/Crew/CrewComponent.h"
#include "Scripts/Game/GameSettings.h"

namespace Corvane::Crew::Rules {

using namespace Engine;

namespace {

// A disabled component counts as no crew at all.
bool IsManned(const CrewComponent* crew) {
    return crew != nullptr && crew->IsEnabled();
}

bool CanFight(const CrewComponent* crew) {
    return IsManned(crew) && !crew->IsDead();
}

} // namespace

bool HighRiskBoardingRules::CheckTransitionToBoardable(const HealthComponent* health, const CrewComponent* crew) const {
    return CanFight(crew) && health != nullptr && health->IsDead();
}

bool HighRiskBoardingRules::IsBoardingSafe(const CrewComponent* crew) const {
    return !CanFight(crew);
}

// Only the crew decides here; the hull is not looked at.
bool HighRiskBoardingRules::ShouldDieNormally(const HealthComponent*, const CrewComponent* crew) const {
    return !CanFight(crew);
}

bool TacticalBoardingRules::CheckTransitionToBoardable(const HealthComponent* health, const CrewComponent* crew) const {
    return IsManned(crew) && crew->IsDead() && health != nullptr && !health->IsDead();
}

// A ship that lacks either component cannot turn boardable under these rules, so it dies as usual.
bool TacticalBoardingRules::ShouldDieNormally(const HealthComponent* health, const CrewComponent* crew) const {
    return !IsManned(crew) || health == nullptr || health->IsDead();
}

bool HybridBoardingRules::CheckTransitionToBoardable(const HealthComponent* health, const CrewComponent* crew) const {
    // Unequal means that exactly one is dead: a dead hull with a living crew passes, both dead or
    // both alive does not.
    return IsManned(crew) && health != nullptr && health->IsDead() != crew->IsDead();
}

bool HybridBoardingRules::IsBoardingSafe(const CrewComponent* crew) const {
    return !CanFight(crew);
}

bool HybridBoardingRules::ShouldDieNormally(const HealthComponent* health, const CrewComponent* crew) const {
    return !IsManned(crew) || (crew->IsDead() && health != nullptr && health->IsDead());
}

const IBoardingRules& BoardingRulesFactory::GetRules(Game::BoardingConditionType type) {
    static const HighRiskBoardingRules highRisk;
    static const TacticalBoardingRules tactical;
    static const HybridBoardingRules hybrid;
    switch (type) {
    case Game::BoardingConditionType::CrewHP_Depleted:
        return tactical;
    case Game::BoardingConditionType::Hybrid:
        return hybrid;
    default:
        return highRisk;
    }
}

} // namespace Corvane::Crew::Rules
