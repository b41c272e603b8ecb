/*
 * Turns the game settings into what a new enemy ship needs for boarding: the rules picked by the
 * boarding condition, and the strength of its crew.
 */
#include "Scripts/Units/Enemies/EnemyBoardingSetup.h"

#include "Engine/Scene/Random.h"
#include "Scripts/Crew/Rules/BoardingRules.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/SessionContext.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Units/Data/AIUnitModel.h"

namespace Corvane::Units::Enemies::EnemyBoardingSetup {

using namespace Engine;

const Crew::Rules::IBoardingRules& ResolveRules(const Game::GameSettings& gameSettings) {
    return Crew::Rules::BoardingRulesFactory::GetRules(gameSettings.boardingCondition);
}

float ResolveBaseCrewPower(const Game::GameSettings& gameSettings, bool spawnWithCrew, const Data::AIUnitModel& model) {
    if (!gameSettings.enableBoarding || !spawnWithCrew) {
        return 0.0f;
    }
    const float power = model.shipModel->baseStats.GetOr(StatsSystem::Data::StatType::CrewPower) * model.crewMultiplier;
    const float spread = gameSettings.crewPowerRand / 100.0f;
    // Without a positive power and spread there is nothing to vary, and in a tutorial the figure
    // stays exact.
    if (power <= 0.0f || spread <= 0.0f || Game::SessionContext::IsTutorial()) {
        return power;
    }
    // The setting is a percentage: 20 gives a spread of 0.2, so a power of 50 becomes something
    // between 40 and 60.
    return power * Random::Range(1.0f - spread, 1.0f + spread);
}

} // namespace Corvane::Units::Enemies::EnemyBoardingSetup
