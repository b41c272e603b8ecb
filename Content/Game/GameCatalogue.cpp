/*
 * Loads the game's tuning and its seas while the catalogue is being constructed. The settings come
 * first from their own file, then weapons and player ships are added from their catalogues. Each
 * location entry becomes a config owned by the private deque, and the public registry holds only
 * pointers into that deque.
 */
#include "Content/Game/GameCatalogue.h"

#include "Content/Ships/ShipCatalogue.h"
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Core/JsonReader.h"
#include "Engine/Scene/PerRun.h"

namespace Content {

using namespace Engine;
using Corvane::Game::GameSettings;
using Corvane::Saves::LocationConfig;

namespace {

/// The values that stand while the remote configuration is silent.
void ReadTunableDefaults(GameSettings& settings, const JsonReader& file) {
    // The file's keys lack the suffix that the fields carry: "boardingType" lands in
    // boardingTypeDefault. The fields without the suffix are not written here.
    file.Read("boardingLootTables", settings.boardingLootTablesDefault);
    file.Read("boardingCrewChance", settings.boardingCrewChanceDefault);
    file.Read("boardingType", settings.boardingTypeDefault);
    file.Read("mortarsType", settings.mortarsTypeDefault);
    file.Read("globalHealthMultiplier", settings.globalHealthMultiplierDefault);
    file.Read("enemyDamageMultiplier", settings.enemyDamageMultiplierDefault);
    file.Read("playerHullRegenMultiplier", settings.playerHullRegenMultiplierDefault);
    file.Read("coinDropMultiplier", settings.coinDropMultiplierDefault);
    file.Read("crewPowerRand", settings.crewPowerRandDefault);
    file.Read("grapeshotCrewDamageMultiplier", settings.grapeshotCrewDamageMultiplierDefault);
    file.Read("isAlternativeControlEnabled", settings.alternativeControlDefault);
    file.Read("isEnterPortOldMethod", settings.enterPortOldMethodDefault);
}

void ReadSettings(GameSettings& settings, const JsonReader& file) {
    file.Read("maxDistanceToPlayerForBattle", settings.maxDistanceToPlayerForBattle);
    file.Read("minWindStrength", settings.minWindStrength);
    file.Read("maxWindStrength", settings.maxWindStrength);
    file.Read("reloadColor", settings.reloadColor);
    file.Read("readyColor", settings.readyColor);
    file.Read("enableBoarding", settings.enableBoarding);
    file.Read("boardingCondition", settings.boardingCondition);
    file.Read("boardingCooldownDuration", settings.boardingCooldownDuration);
    file.Read("boardingScanRadius", settings.boardingScanRadius);
    file.Read("enableCrewSkirmish", settings.enableCrewSkirmish);
    file.Read("skirmishDamagePercent", settings.skirmishDamagePercent);
    file.Read("ramCrewDamagePercent", settings.ramCrewDamagePercent);
    file.Read("minRamRelativeSpeed", settings.minRamRelativeSpeed);
    file.Read("ramDamageReduce", settings.ramDamageReduce);
    file.Read("maxSkirmishRelativeVelocity", settings.maxSkirmishRelativeVelocity);
    file.Read("friendlyFireDamageMultiplier", settings.friendlyFireDamageMultiplier);
    file.Read("disableTavernForCrewlessShips", settings.disableTavernForCrewlessShips);
    ReadTunableDefaults(settings, file["remoteDefaults"]);
    // Has to follow the reading of the defaults; called earlier, it would work from the values
    // that stood before the file was read.
    settings.ResetToDefaults();
}

void ReadLocation(LocationConfig& location, const JsonReader& entry) {
    // An id of 0 is accepted and -1 is reported as an error on the "id" entry itself, so the
    // message points at the offending value.
    location.id = entry.Get<int>("id");
    if (location.id < 0) {
        entry["id"].Fail("expected 0 or more");
    }
    location.sceneName = entry.Get<std::string>("sceneName");
    // The file gives no separate name, so the config is called after its scene.
    location.name = location.sceneName;
    entry.Read("maxWorldRadius", location.maxWorldRadius);
    entry.Read("disabledCamps", location.disabledCamps);
    entry.Read("weights", location.weights);
    // Comes after the weights are read, since it works on the values just stored.
    location.NormalizeWeights();
}

} // namespace

GameCatalogue::GameCatalogue() {
    ReadSettings(settings, JsonReader::Load("Data/GameSettings.json"));
    PerRun<WeaponCatalogue>().AddTo(settings);
    settings.availableShips = PerRun<ShipCatalogue>().playerShips;
    for (const JsonReader& entry : JsonReader::Load("Data/Locations.json")["locations"].Items()) {
        // The config is created in place and filled through the reference. A deque keeps its
        // elements where they are when it grows at the end, so the pointers stored in the registry
        // stay valid; a vector could move the configs and leave them dangling.
        ReadLocation(_locationConfigs.emplace_back(), entry);
        locations.locations.push_back(&_locationConfigs.back());
    }
}

} // namespace Content
