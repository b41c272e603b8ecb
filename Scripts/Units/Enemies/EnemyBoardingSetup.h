#pragma once

namespace Corvane::Crew::Rules {
class IBoardingRules;
}

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Units::Data {
class AIUnitModel;
}

namespace Corvane::Units::Enemies::EnemyBoardingSetup {

const Crew::Rules::IBoardingRules& ResolveRules(const Game::GameSettings& gameSettings);

/// The strength of a new ship's crew, spread by chance outside tutorials. 0 means no crew.
float ResolveBaseCrewPower(const Game::GameSettings& gameSettings, bool spawnWithCrew, const Data::AIUnitModel& model);

} // namespace Corvane::Units::Enemies::EnemyBoardingSetup
