/*
 * Reads three data files into what a new player starts with and is taught, and checks them while
 * loading, so that a bad file fails here and not in the middle of a lesson. Both stage readers
 * leave the common fields to ReadStage and add the trigger of their own tutorial. The ship, the
 * cannon and the upgrade are pointers into the ship and weapon catalogues, which keep the data.
 */
#include "Content/Tutorial/TutorialCatalogue.h"

#include "Content/Ships/ShipCatalogue.h"
#include "Content/Tutorial/TutorialDialogs.h"
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Core/JsonReader.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/StatsSystem/Data/StatUpgradeConfig.h"

namespace Content {

using namespace Engine;
using Corvane::Ship::ShipSideType;

namespace {

using Corvane::Tutorial::StartTutorialStageData;
using Corvane::Tutorial::StartTutorialTrigger;

std::vector<StartTutorialStageData> ReadStages(const JsonReader& list) {
    std::vector<StartTutorialStageData> stages;
    for (const JsonReader& entry : list.Items()) {
        ReadStage(entry, stages.emplace_back());
        stages.back().trigger = entry.Get<StartTutorialTrigger>("trigger");
    }
    // The test for an empty list comes first, because back() on an empty vector is undefined.
    if (stages.empty() || stages.back().trigger != StartTutorialTrigger::Button) {
        list.Fail("the last stage must end with its button");
    }
    return stages;
}

using Corvane::Tutorial::Boarding::BoardingTutorialConfig;
using Corvane::Tutorial::Boarding::BoardingTutorialStageData;
using Corvane::Tutorial::Boarding::BoardingTutorialTrigger;

/// The manager finds the crew's stage and the cage ship's by their places.
std::vector<BoardingTutorialStageData> ReadBoardingStages(const JsonReader& list) {
    std::vector<BoardingTutorialStageData> stages;
    for (const JsonReader& entry : list.Items()) {
        ReadStage(entry, stages.emplace_back());
        stages.back().trigger = entry.Get<BoardingTutorialTrigger>("trigger");
    }
    // Indices count from zero, and the length is checked before the stage is read: index 3 in a
    // list of three stages gives 3 > 3, so the answer is false and nothing is read past the end.
    const auto isAt = [&stages](int index, BoardingTutorialTrigger trigger) {
        return std::ssize(stages) > index && stages[static_cast<size_t>(index)].trigger == trigger;
    };
    if (!isAt(BoardingTutorialConfig::CageCrewStage, BoardingTutorialTrigger::WaitCageCrewDead) ||
        !isAt(BoardingTutorialConfig::CageShipStage, BoardingTutorialTrigger::WaitCageShipBoarded)) {
        list.Fail("the third stage must wait for the cage ship's crew, and the fourth for her boarding");
    }
    return stages;
}

// An upgrade that raises capacity along with another stat does not count. The size is compared
// first, so front() is not called on an empty list.
bool RaisesOnlyCapacity(const StatsSystem::Data::StatUpgradeConfig* upgrade) {
    return upgrade->effects.size() == 1 && upgrade->effects.front().statType == StatsSystem::Data::StatType::Capacity;
}

} // namespace

TutorialCatalogue::TutorialCatalogue() {
    firstVoyage.stages = ReadStages(JsonReader::Load("Data/FirstVoyage.json")["stages"]);
    boarding.stages = ReadBoardingStages(JsonReader::Load("Data/BoardingTutorial.json")["stages"]);

    const JsonReader file = JsonReader::Load("Data/FirstShip.json");
    const auto* const cannon = PerRun<WeaponCatalogue>().Find(file.Get<std::string>("cannon"));
    if (cannon == nullptr) {
        file["cannon"].Fail("there is no such weapon");
    }
    ship = PerRun<ShipCatalogue>().Find(file.Get<std::string>("ship"));
    // The lines below use the ship unchecked, so they rely on Fail not returning.
    if (ship == nullptr) {
        file["ship"].Fail("there is no such ship");
    }
    // Takes the first match in the ship's own order, so reordering her upgrades can change which
    // one the port teaches.
    const auto upgrade = std::ranges::find_if(ship->upgrades, RaisesOnlyCapacity);
    if (upgrade == ship->upgrades.end()) {
        file["ship"].Fail("the first ship needs an upgrade of its capacity");
    }
    firstUpgrade = *upgrade;
    // Each side gets one entry, and its spots are numbered from 0: a count of 2 fills the keys
    // ending in "_spot_0" and "_spot_1", both with the same cannon. A count of 0 still adds the
    // side, with no weapons.
    for (const auto& [side, count] : file.Get<OrderedMap<ShipSideType, int>>("cannonsBySide")) {
        auto& mounted = saveConfig.tutorialWeapons.emplace_back();
        mounted.side = side;
        for (int spot = 0; spot < count; ++spot) {
            mounted.weapons[fmt::format("{}_spot_{}", side, spot)] = cannon;
        }
    }
}

} // namespace Content
