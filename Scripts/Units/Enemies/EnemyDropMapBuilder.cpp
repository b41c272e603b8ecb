/*
 * Takes the drop map of an enemy's model and adjusts two currencies in it: gems shrink with the
 * player's lead in level, coins grow or shrink by a setting. Currencies other than these leave as
 * the model lists them, and one that the map lacks is not added.
 */
#include "Scripts/Units/Enemies/EnemyDropMapBuilder.h"

#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/SessionContext.h"
#include "Scripts/Saves/BossesSave.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Units/Data/AIUnitModel.h"

namespace Corvane::Units::Enemies::EnemyDropMapBuilder {

using namespace Engine;
using Economy::CurrencyType;

namespace {

constexpr std::string_view ReducedGemsBossID = "1_15_pirate_king";
constexpr int ReducedGemsCapAfterFirstKill = 10;
constexpr int LevelsPerLostGem = 3;
constexpr float PrizeGemsShare = 0.25f; ///< What bosses and gold ships always keep.

int ReduceGems(int gems, const Data::AIUnitModel& model, int playerLevel, const Saves::BossesSave& bossesSave) {
    const auto* const boss = dynamic_cast<const Data::BossUnitModel*>(&model);
    const bool isPrize = boss != nullptr || dynamic_cast<const Ship::Data::GoldShipModel*>(model.shipModel) != nullptr;
    // The floor is rounded up, so a prize worth 5 gems still keeps 2. The lead is divided as
    // integers: with 20 gems, a player 15 levels ahead loses 5 and gets 15, while one 75 levels
    // ahead would lose 25 and gets the floor, 5 from a prize and 0 from others.
    const int least = isPrize ? Math::CeilToInt(static_cast<float>(gems) * PrizeGemsShare) : 0;
    const int reduced = std::max(least, gems - std::max(0, playerLevel - model.level) / LevelsPerLostGem);
    const bool isCapped = boss != nullptr && boss->bossID == ReducedGemsBossID && bossesSave.HasKilled(boss->bossID);
    // The cap comes last and beats the floor: of 60 gems the floor is 15, yet 10 are given.
    return isCapped ? std::min(reduced, ReducedGemsCapAfterFirstKill) : reduced;
}

} // namespace

Loot Build(const Data::AIUnitModel& model, int playerLevel, const Game::GameSettings& gameSettings,
           bool isTutorialSpawn, const Saves::BossesSave& bossesSave) {
    Loot loot = model.dropMap;
    if (int* const gems = loot.Find(CurrencyType::Gems); gems != nullptr && *gems > 0) {
        *gems = ReduceGems(*gems, model, playerLevel, bossesSave);
    }
    // Either sign of a tutorial is enough to leave the coins unscaled.
    if (int* const coins = loot.Find(CurrencyType::Coins);
        coins != nullptr && !isTutorialSpawn && !Game::SessionContext::IsTutorial()) {
        *coins = Math::RoundToInt(static_cast<float>(*coins) * gameSettings.coinDropMultiplier);
    }
    return loot;
}

} // namespace Corvane::Units::Enemies::EnemyDropMapBuilder
