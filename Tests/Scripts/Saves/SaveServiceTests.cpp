/*
 * Puts the save service through kills, a failing store, unreadable text, suspended saving and
 * cloud data, then compares the records in memory with what the store holds. A record has two
 * entries, its JSON under its key and its revision under that key with "_rev". Many checks join
 * the two into one string, so text that ends in }1 is a record at revision 1. A second Launch
 * makes the records load from what the run before it left.
 */
#include "Scripts/Saves/BossesSave.h"
#include "Scripts/Saves/Core/SaveEvents.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"
#include "Scripts/Saves/LocationSave.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/TimeSave.h"
#include "Tests/Scripts/Saves/SavesTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

namespace Tests {

using namespace Engine;
using namespace Corvane::Saves;
using Platform::Condition;
using Platform::Service;

namespace {

class SaveServiceTest : public SavesTest {
protected:
    /// Saves for ever in a child process, whose play time always equals its revision, and kills it at some point after
    /// this many saves. Answers the last save that was heard to have returned.
    int64_t KillWhileSaving(int saves) {
        // Quitting first leaves the store to the child alone until it is dead.
        Quit();
        int channel[2];
        EXPECT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            SaveForEver(channel[1]);
        }
        // If the parent kept this end open, read would never report the end of the stream and the
        // loop would hang.
        close(channel[1]);
        int64_t returned = 0;
        // Reading goes on after the kill until the pipe is empty, since totals still in it belong
        // to saves that returned. At the end read leaves the variable alone, so the last total
        // remains.
        for (int heard = 1; read(channel[0], &returned, sizeof returned) > 0; ++heard) {
            if (heard == saves) {
                // The pause grows from 21 microseconds at 3 saves to 630 at 90, so the kills land
                // at different points of a save.
                usleep(static_cast<useconds_t>(saves) * 7);
                kill(child, SIGKILL);
            }
        }
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        return returned;
    }

    // Being noexcept, this ends the process on an exception instead of unwinding into the forked
    // copy of the test runner, and _exit skips the exit handlers copied from the parent. A total
    // is sent after AddPlaytime has returned, so it stands for a finished save.
    [[noreturn]] void SaveForEver(int channel) noexcept {
        Launch();
        int64_t total = 0;
        do {
            Get<TimeSave>().AddPlaytime(1);
            total = Get<TimeSave>().TotalPlaytimeSeconds();
        } while (write(channel, &total, sizeof total) > 0);
        _exit(1);
    }
};

TEST_F(SaveServiceTest, AKillWhileSavingLeavesEveryRecordWithItsOwnRevision) {
    for (int round = 1; round <= 30; ++round) {
        const int64_t returned = KillWhileSaving(round * 3);
        Launch();
        // A save adds one to both numbers, so a kill between the two entries would show as a
        // difference. The store may be ahead of the last total heard, if the kill came before a
        // total was sent, but not behind it.
        ASSERT_EQ(Get<TimeSave>().TotalPlaytimeSeconds(), SaveService::GetRevision("Time"));
        ASSERT_GE(Get<TimeSave>().TotalPlaytimeSeconds(), returned);
        ASSERT_EQ(log.TakeWarnings("set aside"), 0u);
    }
}

TEST_F(SaveServiceTest, ListenersFindBothEntriesWrittenAndSaveAllRaisesEveryRevision) {
    Launch();
    Get<LocationSave>().SetLocation(2);
    std::string heard;
    // Reading the store from inside the event proves that both entries are written before
    // listeners are told.
    SaveEvents::OnSaved().Add(&log, [&](std::string_view key, std::string_view json) {
        EXPECT_EQ(SaveService::LoadString(key), json);
        heard += fmt::format("{}{} ", key, Stored(SaveService::RevisionKey(key)));
    });
    SaveService::SaveAll();
    // SetLocation has already saved Location at 1, so SaveAll makes it 2, while the three in front
    // get their first revision.
    EXPECT_THAT(heard,
                testing::AllOf(testing::StartsWith("Zones1 Version1 Time1 "), testing::HasSubstr(" Location2 ")));

    SaveService::DeleteAll();
    SaveService::SaveAll();
    EXPECT_EQ(Stored("Location") + Stored("Location_rev"), "");
}

TEST_F(SaveServiceTest, AStoredRecordThatCannotBeUnderstoodIsKeptAsideAndStartsAfresh) {
    // The last two texts hold a readable selectedID before the part that fails, a number in place
    // of a ship and a level beyond any int. The empty SelectedID below thus shows that nothing of
    // a half-read record is kept.
    for (const std::string text : {"{\"selectedID\":", "[]", "null", R"({"selectedID":"a","ownedShips":[7]})",
                                   R"({"selectedID":"a","ownedShips":[{"stats":[{"level":1e99}]}]})"}) {
        SCOPED_TRACE(text);
        Launch();
        Store().Write({{"OwnedShips", text}, {"OwnedShips_rev", "9"}});
        Launch();
        EXPECT_EQ(log.TakeErrors("OwnedShips_corrupt"), 1u);
        EXPECT_EQ(Stored("OwnedShips_corrupt"), text);
        EXPECT_EQ(Get<ShipsSave>().SelectedID(), "");
        EXPECT_EQ(SaveService::GetRevision("OwnedShips"), 0);
    }
}

TEST_F(SaveServiceTest, OddRevisionsNeitherCrashNorWrapAround) {
    // Text that is no number and a negative number both count as 0, so 1 follows. The largest
    // 64-bit value stays, since adding one would overflow.
    const std::pair<const char*, const char*> cases[] = {
        {"12", "13"}, {"twelve", "1"}, {"-5", "1"}, {"9223372036854775807", "9223372036854775807"}};
    for (const auto& [stored, next] : cases) {
        Launch();
        Store().Set("Time_rev", stored);
        Get<TimeSave>().AddPlaytime(1);
        EXPECT_EQ(Stored("Time_rev"), next);
    }
}

TEST_F(SaveServiceTest, AKeyThatCouldNotBeReadIsNeitherWrittenNorUploadedInThatRun) {
    Launch();
    Get<BossesSave>().TryRegisterKill("kraken");

    Launch();
    Set(Service::Store, Condition::Offline);
    // This copy is loaded while the store is offline and knows nothing of the kraken. Saving it
    // would wipe the stored kill, even once the store works again.
    const auto blind = SerializationExtensions::Load<BossesSave>();
    Set(Service::Store, Condition::Normal);
    EXPECT_EQ(log.TakeErrors("[SaveService] Exception while reading string key 'Bosses': "), 1u);
    blind->TryRegisterKill("admiral");
    SaveService::ApplyCloudData({{"Bosses", "{}"}}, {{"Bosses", 5}});
    EXPECT_EQ(log.TakeErrors("'Bosses' is not saved in this run, since what the store holds of it could not be read"),
              1u);

    EXPECT_FALSE(SaveService::ReadStored("Bosses"));
    EXPECT_EQ(Stored("Bosses") + Stored("Bosses_rev"), R"({"killedBossIDs":["kraken"]}1)");

    // A copy for the cloud that cannot be read leaves the record to be saved as before.
    Launch();
    Set(Service::Store, Condition::Offline);
    EXPECT_FALSE(SaveService::ReadStored("Bosses"));
    Set(Service::Store, Condition::Normal);
    EXPECT_EQ(log.TakeErrors("Exception while reading string key 'Bosses'"), 1u);
    Get<BossesSave>().TryRegisterKill("admiral");
    EXPECT_EQ(Stored("Bosses") + Stored("Bosses_rev"), R"({"killedBossIDs":["kraken","admiral"]}2)");
}

TEST_F(SaveServiceTest, AFailedWriteIsReportedAndKeepsTheOldPair) {
    Launch();
    Get<LocationSave>().SetLocation(1);
    SaveEvents::OnSaved().Add(&log, [] { ADD_FAILURE() << "A failed save was announced"; });
    Set(Service::Store, Condition::Failing);
    Get<LocationSave>().SetLocation(2);
    SaveService::ApplyCloudData({{"Location", R"({"currentLocationId":3})"}}, {{"Location", 7}});

    // One report is for SetLocation and one for the cloud data. The revision stays 1 rather than 2
    // or 7.
    EXPECT_EQ(log.TakeErrors("Could not save 'Location'"), 2u);
    EXPECT_EQ(SaveService::GetRevision("Location"), 1);
    EXPECT_EQ(Stored("Location") + Stored("Location_rev"), R"({"currentLocationId":1}1)");
}

TEST_F(SaveServiceTest, ARevertUndoesAllThatHappenedWhileSavingWasSuspended) {
    Launch();
    Get<LocationSave>().SetLocation(1);
    int shipUpdates = 0;
    ShipsSave::OnShipsUpdated().Add(&log, [&] { ++shipUpdates; });

    SaveService::SetSavingSuspended(true);
    Get<LocationSave>().SetLocation(2);
    Get<ShipsSave>().Add(std::make_shared<ShipSaveData>(ShipSaveData{.guid = "never stored"}));
    SaveService::SaveInt("plain", 1);
    // Cloud data is not applied during the suspension, so the play time stays 0, whereas
    // SetLocation raises its revision to 2 until the revert.
    SaveService::ApplyCloudData({{"Time", R"({"totalPlaytimeSeconds":3})"}}, {{"Time", 7}});
    EXPECT_EQ(SaveService::GetRevision("Location"), 2);
    EXPECT_EQ(Get<TimeSave>().TotalPlaytimeSeconds(), 0);
    SaveService::RevertAllInSession();

    EXPECT_EQ(Get<LocationSave>().CurrentLocationId(), 1);
    EXPECT_EQ(SaveService::GetRevision("Location"), 1);
    EXPECT_TRUE(Get<ShipsSave>().OwnedShips().empty());
    EXPECT_EQ(shipUpdates, 1);
    EXPECT_EQ(SaveService::LoadInt("plain", -1), -1);
}

TEST_F(SaveServiceTest, BadCloudTextLeavesItsRecordAloneAndTheOthersAreApplied) {
    Launch();
    Get<ShipsSave>().Select("mine");
    const std::string before = Stored("OwnedShips");
    // The ships' selectedID is valid but the list after it is not, so a record applied piece by
    // piece would end up with "theirs".
    SaveService::ApplyCloudData({{"OwnedShips", R"({"selectedID":"theirs","ownedShips":3})"},
                                 {"Location", R"({"currentLocationId":3})"},
                                 {"Time", R"({"totalPlaytimeSeconds":3})"}},
                                {{"OwnedShips", 7}, {"Location", 7}});

    EXPECT_EQ(log.TakeErrors("The cloud's 'OwnedShips' cannot be read"), 1u);
    EXPECT_EQ(Get<ShipsSave>().SelectedID(), "mine");
    EXPECT_EQ(Stored("OwnedShips") + Stored("OwnedShips_rev"), before + "1");
    EXPECT_EQ(Stored("Location") + Stored("Location_rev"), R"({"currentLocationId":3}7)");
    EXPECT_EQ(Get<TimeSave>().TotalPlaytimeSeconds(), 0) << "It came without a revision";
}

TEST_F(SaveServiceTest, AListenerThatFailsKeepsNeitherTheOtherListenersNorTheOtherRecordsFromTheCloudsData) {
    Launch();
    // It throws for both keys and is added first, so an exception that escaped could cut off the
    // second listener and the next record.
    SaveEvents::OnCloudDataApplied().Add(
        &log, [](std::string_view key) { throw std::runtime_error(fmt::format("no room for {}", key)); });
    std::set<std::string, std::less<>> heard;
    SaveEvents::OnCloudDataApplied().Add(&log, [&](std::string_view key) { heard.emplace(key); });
    SaveService::ApplyCloudData(
        {{"OwnedShips", R"({"selectedID":"theirs","ownedShips":[]})"}, {"Location", R"({"currentLocationId":3})"}},
        {{"OwnedShips", 7}, {"Location", 7}});

    EXPECT_EQ(log.TakeErrors("A listener failed on the cloud's 'OwnedShips': no room for OwnedShips"), 1u);
    EXPECT_EQ(log.TakeErrors("A listener failed on the cloud's 'Location': no room for Location"), 1u);
    EXPECT_EQ(heard, (std::set<std::string, std::less<>>{"Location", "OwnedShips"}));
    EXPECT_EQ(Get<ShipsSave>().SelectedID(), "theirs");
    EXPECT_EQ(Get<LocationSave>().CurrentLocationId(), 3);
    EXPECT_EQ(Stored("Location") + Stored("Location_rev"), R"({"currentLocationId":3}7)");
}

} // namespace

} // namespace Tests
