/*
 * Checks the save records one by one: the exact text they store, what they do with missing or
 * unknown members, and which calls save at all. Tests launch the game, change a record through its
 * own methods and look at the stored text, the revision or the events raised. A second Launch in
 * the same test stands for a restart, so whatever is read after it has come from the store. Times
 * are tested by moving the calendar clock forward.
 */
#include "Scripts/Questlines/Corvane/Save/QuestlinesSave.h"
#include "Scripts/Saves/BuildingsSave.h"
#include "Scripts/Saves/MinesSave.h"
#include "Scripts/Saves/RewardCampsSave.h"
#include "Scripts/Saves/RewardCooldownsSave.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/StatusEffectsSave.h"
#include "Scripts/Saves/TimeSave.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Tests/Scripts/Saves/SavesTest.h"

namespace Tests {

using namespace Engine;
using namespace Corvane;
using namespace Corvane::Saves;
using Structures::RewardCamps::RewardCampType;

namespace {

using RecordTest = SavesTest;

// Players have these on their devices: a change here loses their progress.
TEST_F(RecordTest, EveryRecordReadsAndWritesItsStoredForm) {
    // The comparison is by text, so the order of members and the way numbers are written are part
    // of the form. Some values are picked for their edges: 5000000000 does not fit 32 bits, the
    // lastShownTicks value would lose its last digits in a double, the time has seven decimals,
    // and the player name must stay unescaped.
    const std::pair<const char*, std::string> forms[] = {
        {"Version", R"({"version":"0.9"})"},
        {"OwnedShips", R"({"selectedID":"g","ownedShips":[{"ID":"brig","GUID":"g","stats":[{"type":7,"level":2}],)"
                       R"("equipment":[{"GUID":"w","slotID":"Left_spot_0"}]}]})"},
        {"OwnedWeapons", R"({"ownedWeapons":[{"ID":"mid","GUID":"w","level":3}]})"},
        {"Tutorial", R"({"completedTutorials":[0,3]})"},
        {"Zones", R"({"zonesData":[{"GUID":"z","timer":0.1,"isAlive":true}]})"},
        {"Settings", R"({"musicVolume":0.3,"effectsVolume":0.4,"isVibrationOn":false,"isJoystickDynamic":true,)"
                     R"("isDamageNumbersOn":true,"language":"Polish"})"},
        {"Time", R"({"lastGameplayTime":"2030-01-01T12:00:00.1234567Z","totalPlaytimeSeconds":5000000000})"},
        {"RemoteConfig", R"({"entries":[{"key":"min_version","value":"1.0"}]})"},
        {"RewardCooldowns", R"({"_entries":[{"type":2,"lastShownTicks":640290960000000001}]})"},
        {"RewardCamps", R"({"_entries":[{"type":1,"isActive":true,"lifetimeExpiryTicks":1,"cooldownExpiryTicks":2}]})"},
        {"StatusEffects", R"({"_entries":[{"guid":"e","itemGuid":"w","remainingSeconds":1.5,"originalDuration":2.5,)"
                          R"("hasCampType":true,"campType":2,"isCannonUpgrade":true,"originalItemID":"mid",)"
                          R"("originalItemLevel":4}]})"},
        {"Buildings", R"({"_entries":[{"buildingId":"fort","destructionTicks":9}]})"},
        {"PlayerName", R"({"playerName":"Żagiel"})"},
        {"Location", R"({"currentLocationId":2})"},
        {"Analytics", R"({"lastCoinsBucket":1,"lastPlaytimeBucket":2})"},
        {"RateUs", R"({"completed":true,"shownCount":2})"},
        {"Bosses", R"({"killedBossIDs":["a","b"]})"},
        {"Mines",
         R"({"minesData":[{"GUID":"m","accumulatedOre":1,"oreBuffer":0.5,"timer":2.5,"level":0,"savedAt":""}]})"},
        {"ForgeUpgrades", R"({"upgrades":[{"upgradeType":2,"level":1}]})"},
        {"Questlines",
         R"({"entries":[{"questlineId":"q","isStarted":true,"isCompleted":false,"isClosedOut":false,)"
         R"("lastCompletedDateUtc":"","completedQuestIds":["a"],"completedAnalyticsIds":["x"],)"
         R"("knownQuestIds":["a","b"],"currentQuestId":"b","currentAnalyticsId":"y",)"
         R"("currentQuestProgress":2,"questsProgress":[{"questId":"b","analyticsId":"y","progress":2}]}],)"
         R"("lastVisitLocationScene":"Map_2"})"},
    };
    // The first launch just opens the store, so that the forms can be put into it behind the
    // records' backs. The second launch reads them.
    Launch();
    for (const auto& [key, json] : forms) {
        Store().Set(key, json);
    }
    Launch();
    SaveService::SaveAll();
    for (const auto& [key, json] : forms) {
        EXPECT_EQ(Stored(key), json);
        // Writing to the store directly does not count as a save, so the one SaveAll makes this
        // revision 1.
        EXPECT_EQ(SaveService::GetRevision(key), 1) << key;
    }
}

TEST_F(RecordTest, ClearingTheQuestlinesLeavesOnlyTheirOwnEmptyFields) {
    Launch();
    auto& questlines = Get<Questlines::Corvane::Save::QuestlinesSave>();
    questlines.lastVisitLocationScene = "Map_3";
    questlines.SetSaveData("q", {.questlineId = "q", .isStarted = true});
    questlines.ClearAll();
    // ClearAll must save by itself, since nothing else here writes the emptied record. The whole
    // text is compared, so a leftover member would show.
    EXPECT_EQ(Stored("Questlines"), R"({"entries":[],"lastVisitLocationScene":""})");
    EXPECT_FALSE(questlines.GetSaveData("q"));
}

TEST_F(RecordTest, MissingMembersKeepTheirDefaultsAndAHeldEntryOutlivesCloudData) {
    Launch();
    MinesSave& mines = Get<MinesSave>();
    const auto held = std::make_shared<MineSaveData>(MineSaveData{.guid = "m", .level = 2});
    // This first save comes before the listener is added, so it is not among the updates counted
    // below.
    mines.Save(held);
    std::vector<int> ownedAtEachUpdate;
    MinesSave::OnMinesUpdated().Add(&log, [&] { ownedAtEachUpdate.push_back(mines.OwnedMineCount()); });

    // Revision 5 outranks the single local save, so the cloud's list replaces the mine. The
    // unknown member "retired" is ignored, and the mine without a level gets the default, which
    // does not count as owned.
    SaveService::ApplyCloudData({{"Mines", R"({"retired":1,"minesData":[{"GUID":"m"}]})"}, {"Zones", "{}"}},
                                {{"Mines", 5}, {"Zones", 5}});
    // The caller still holds the entry from before the cloud data. Saving it must bring the mine
    // back to level 2, which makes the owned count go from 0 to 1.
    mines.Save(held);

    EXPECT_EQ(ownedAtEachUpdate, (std::vector{0, 1}));
    // The record keeps the entry it made from the cloud data and takes over the values, so the
    // caller's object is not the one stored.
    EXPECT_NE(mines.TryGet("m"), held);
}

TEST_F(RecordTest, ANewShipIsSelectedAndAKnownOneIsUpdatedInPlace) {
    Launch();
    ShipsSave& ships = Get<ShipsSave>();
    const auto ship = [](const char* id, const char* guid) {
        const auto mounted = std::make_shared<ShipSaveData::EquipmentData>(ShipSaveData::EquipmentData{.guid = "gun"});
        // The same gun is listed twice on a ship, so a removal has to take out more than the first
        // match.
        return std::make_shared<ShipSaveData>(ShipSaveData{.id = id, .guid = guid, .equipment = {mounted, mounted}});
    };
    ships.Add(ship("sloop", "a"));
    ships.Add(ship("brig", "b"));
    // This has the GUID of the sloop under another id. The GUID decides, so the stats go to the
    // known ship, which keeps its id "sloop", and the selection stays on the brig.
    const auto refitted = ship("galleon", "a");
    refitted->IncrementStatLevel(StatsSystem::Data::StatType::Speed);
    ships.Add(refitted);

    EXPECT_EQ(ships.GetSelectedShipData()->id, "brig");
    EXPECT_EQ(ships.TryGetShipByID("sloop")->GetStatLevel(StatsSystem::Data::StatType::Speed), 1);
    EXPECT_TRUE(ships.RemoveWeaponByGUID("gun"));
    // Both entries go from the first ship that carries the gun, and the search ends there: the
    // brig keeps its two.
    EXPECT_EQ(ships.OwnedShips()[0]->equipment.size(), 0u);
    EXPECT_EQ(ships.OwnedShips()[1]->equipment.size(), 2u);
}

TEST_F(RecordTest, ARefusedChangeSavesNothing) {
    Launch();
    const auto item = std::make_shared<Data::ItemData>();
    Get<WeaponsSave>().Add(item);
    Get<TutorialSave>().SetCompleted(TutorialType::Base);
    // Added after the first, accepted changes, so from here on any save at all fails the test.
    SaveEvents::OnSaved().Add(&log,
                              [](std::string_view key, std::string_view) { ADD_FAILURE() << key << " was saved"; });

    // The calls below are refused for different reasons: an item or tutorial already there, an
    // unknown GUID, an empty building id and a negative playtime. None may write, as a needless
    // save would raise the revision and could outrank newer data in the cloud.
    Get<WeaponsSave>().Add(item);
    EXPECT_FALSE(Get<WeaponsSave>().RemoveWeaponByGUID("unknown"));
    EXPECT_FALSE(Get<ShipsSave>().RemoveWeaponByGUID("unknown"));
    Get<TutorialSave>().SetCompleted(TutorialType::Base);
    Get<BuildingsSave>().SetDestructionTime("", Time::UtcNow());
    Get<StatusEffectsSave>().SetRemainingSeconds("unknown", 1);
    Get<TimeSave>().AddPlaytime(-5);
    // Asked about several tutorials, the record wants all of them done, and Upgrade is not.
    EXPECT_FALSE(Get<TutorialSave>().IsTutorialCompleted({TutorialType::Base, TutorialType::Upgrade}));
}

TEST_F(RecordTest, CampsAndOffersRunByTheCalendarAcrossARestart) {
    constexpr auto camp = RewardCampType::Tavern;
    Launch();
    Get<RewardCampsSave>().SetActive(camp, 600);
    Get<RewardCooldownsSave>().SetCooldown(Ads::RewardType::Gems);
    Get<TimeSave>().SetLastGameplay();
    EXPECT_TRUE(Get<RewardCampsSave>().IsActive(camp));
    // Moves the calendar past the camp's 600 seconds while the game is between launches.
    clock.SkipUtc(700);
    Launch();

    EXPECT_FALSE(Get<RewardCampsSave>().IsActive(camp));
    Get<RewardCampsSave>().SetInactiveFromLifetime(camp, 300);
    // The cooldown runs from the moment the lifetime ended, not from now: it ends at 600 + 300 =
    // 900 seconds, and at 700 there are 200 left.
    EXPECT_FLOAT_EQ(Get<RewardCampsSave>().GetRemainingCooldown(camp), 200);
    EXPECT_TRUE(Get<RewardCooldownsSave>().IsOnCooldown(Ads::RewardType::Gems, 701));
    // A cooldown is over once exactly its length has passed: after 700 seconds, one of 701 still
    // holds and one of 700 does not.
    EXPECT_FALSE(Get<RewardCooldownsSave>().IsOnCooldown(Ads::RewardType::Gems, 700));
    EXPECT_EQ(Time::UtcNow().SecondsSince(Get<TimeSave>().LastGameplay()), 700);
    clock.SkipUtc(700);
    // At 1400 seconds the cooldown ended long ago, and the rest is 0 rather than a negative
    // number.
    EXPECT_EQ(Get<RewardCampsSave>().GetRemainingCooldown(camp), 0);
}

TEST_F(RecordTest, EffectsAreToldApartAndAClearedOneStaysBlank) {
    Launch();
    StatusEffectsSave& effects = Get<StatusEffectsSave>();
    // Three kinds of effect share one list: a lent weapon, a cannon upgrade that remembers the
    // original item and its level, and a crew without an item. Each must answer to its own
    // question and not to the others'.
    effects.Set("loan", 30, "gun", RewardCampType::CannonDealer);
    effects.SetCannonUpgrade("boost", 60, "own gun", "mid", 4);
    effects.Set("crew", 90, "", RewardCampType::Tavern);

    EXPECT_TRUE(effects.IsWeaponReward("loan") && !effects.IsWeaponReward("boost") && !effects.IsWeaponReward("crew"));
    EXPECT_TRUE(effects.IsCannonUpgradeReward("boost") && effects.IsEliteCrewReward("crew") &&
                effects.IsTemporaryWeapon("gun"));
    effects.Clear("loan");
    EXPECT_FALSE(effects.HasReward("loan") || effects.IsTemporaryWeapon("gun"));
    // Clearing blanks an entry in place and does not remove it, so the list still has three. Code
    // that walks GetAll has to expect blank entries.
    EXPECT_EQ(effects.GetAll().size(), 3u);
}

} // namespace

} // namespace Tests
