#pragma once

#include "Scripts/Units/Enemies/Loot.h"

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Saves {
class BossesSave;
}

namespace Corvane::Units::Data {
class AIUnitModel;
}

namespace Corvane::Units::Enemies::EnemyDropMapBuilder {

/// The loot of one ship: its kind's, with fewer gems for a player who has outgrown it, and the coins as tuned.
Loot Build(const Data::AIUnitModel& model, int playerLevel, const Game::GameSettings& gameSettings,
           bool isTutorialSpawn, const Saves::BossesSave& bossesSave);

} // namespace Corvane::Units::Enemies::EnemyDropMapBuilder
