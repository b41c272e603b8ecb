/*
 * Starts the game under many conditions and checks where it ends up, how long that takes and what
 * is left of the player's progress. Conditions and options are set first, then the game is started
 * or restarted, and the time to reach a scene is taken on the game's own clock. Saves are compared
 * across restarts, across two data folders that share one cloud folder, and with outside services
 * offline, stalled or failing. Expected errors are taken out of the log by their text.
 */
#include "Engine/Scene/Runtime.h"
#include "Platform/Cloud/CloudStore.h"
#include "Platform/Device/LocalDevice.h"
#include "Platform/PlatformSettings.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Game/AppLifecycleHandler.h"
#include "Scripts/Saves/Core/SaveService.h"
#include "Scripts/Saves/Core/SavesKeys.h"
#include "Scripts/Saves/LocationSave.h"
#include "Scripts/Saves/PlayerNameSave.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/TimeSave.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Services/Cloud/CloudStartupRunner.h"
#include "Tests/EndToEnd/GameTest.h"
#include "Tools/Drive/TemporaryFolder.h"
#include "Tools/Drive/Widgets.h"

#include <fstream>

namespace Tests {

using namespace Engine;
using namespace Corvane;
using Economy::CurrencyModel;
using Economy::CurrencyType;
using Platform::Condition;
using Platform::Service;

namespace {

constexpr double UndelayedStartSeconds = 6.0; // The bar's own pace, with no time-out waited for.

class StartupTest : public GameTest {
protected:
    // Gives up after 120 s with a failed expectation but still returns the time spent, so a caller
    // that compares it with the undelayed start fails as well.
    double SecondsToReach(const std::string& scene) {
        const double start = Game().GetClock().Elapsed();
        EXPECT_TRUE(Game().RunUntil([&] { return SceneManager::ActiveSceneName() == scene; }, 120.0));
        return Game().GetClock().Elapsed() - start;
    }

    // A currency with no record counts as zero.
    int Coins() { return Resolve<CurrencyModel>().TryGetValue(CurrencyType::Coins).value_or(0); }

    // Lives as long as the test, across restarts, so it can hold the folders of several devices
    // and of the cloud at once.
    Drive::TemporaryFolder folder;
};

TEST_F(StartupTest, ANewPlayerSetsSailInTheTutorialAndLaterStartsInPort) {
    Play("until visible LoadingCurtain");
    EXPECT_TRUE(Drive::Widgets::IsVisible("TipPlate"));
    EXPECT_LT(SecondsToReach("Tutorial"), UndelayedStartSeconds);
    Play("until hidden LoadingCurtain");
    EXPECT_TRUE(Resolve<Saves::PlayerNameSave>().HasName());
    EXPECT_EQ(Resolve<Saves::LocationSave>().CurrentLocationId(), 0);
    const auto ship = Resolve<Saves::ShipsSave>().GetSelectedShipData();
    ASSERT_TRUE(ship);
    EXPECT_THAT(ship->equipment, testing::Not(testing::IsEmpty()));
    // A slot refers to its weapon by guid only, so a guid missing from the owned weapons would
    // leave the slot pointing at nothing.
    for (const auto& slot : ship->equipment) {
        EXPECT_TRUE(Saves::FindEntry(Resolve<Saves::WeaponsSave>().OwnedWeapons(), &Data::ItemData::guid, slot->guid));
    }

    Resolve<Saves::TutorialSave>().SetCompleted(Saves::TutorialType::Base);
    Restart();
    EXPECT_LT(SecondsToReach("Port"), UndelayedStartSeconds);
    // The same guid shows that the second start loaded the first one's ship and did not make a new
    // one.
    EXPECT_EQ(Resolve<Saves::ShipsSave>().SelectedID(), ship->guid);
}

TEST_F(StartupTest, ASceneOpenedDirectlyGoesThroughStartUp) {
    options.skipTutorial = true;
    Play("load Empty\nload Tutorial");
    EXPECT_LT(SecondsToReach("Port"), UndelayedStartSeconds);
    EXPECT_TRUE(Resolve<Saves::TutorialSave>().IsTutorialCompleted(Saves::TutorialType::Boarding));
}

TEST_F(StartupTest, NoOutsideServiceKeepsThePlayerFromTheirLocalSaves) {
    options.skipTutorial = true;
    SecondsToReach("Port");
    Resolve<CurrencyModel>().Add(CurrencyType::Coins, 321);
    // Read after the coins are added, so it includes whatever a new player starts with.
    const int coins = Coins();

    for (const Service service :
         {Service::CloudStart, Service::Cloud, Service::RemoteConfig, Service::Games, Service::Ads}) {
        for (const Condition condition : {Condition::Offline, Condition::Stalled}) {
            SCOPED_TRACE(fmt::format("{} {}", service, condition));
            // Set before the restart, so that the whole start runs under it, and put back to
            // normal at the end of the round, so that one service fails at a time.
            Game().SetCondition(service, condition);
            Restart();
            const double seconds = SecondsToReach("Port");
            // A stalled service may cost its time-out, so only the 120 s limit of the helper
            // applies to it; an offline one must not slow the start at all.
            EXPECT_TRUE(condition == Condition::Stalled || seconds < UndelayedStartSeconds) << seconds;
            EXPECT_EQ(Coins(), coins);
            // How many there were is not checked, unlike in the tests below that expect an exact
            // count.
            log.TakeErrors("[Auth]");
            Game().SetCondition(service, Condition::Normal);
        }
    }
}

TEST_F(StartupTest, TimeAwayCountsAndGoingAwaySavesEverythingOnlyOnceTheCloudIsUp) {
    options.skipTutorial = true;
    const auto playtime = [this] { return Resolve<Saves::TimeSave>().TotalPlaytimeSeconds(); };
    // A record that nothing but the lifecycle saves when the game goes away.
    const auto bosses = [] { return Saves::SaveService::GetRevision(Saves::SavesKeys::Bosses); };
    const auto awayFor = [this](int seconds) { Play(fmt::format("background\nwait {}\nforeground", seconds)); };

    Game().SetCondition(Service::CloudStart, Condition::Stalled);
    Play("wait 3");
    const int64_t bossesBefore = bosses();
    // Read before going away, so it holds only the seconds of play so far; the total must equal it
    // afterwards, without the 600 spent in the background.
    const int64_t played = Resolve<Game::AppLifecycleHandler>().GetCurrentSessionSeconds();
    EXPECT_GT(played, 0);
    awayFor(600);
    EXPECT_EQ(playtime(), played);
    EXPECT_EQ(bosses(), bossesBefore) << "nothing else is saved before the cloud is up";

    Game().SetCondition(Service::CloudStart, Condition::Normal);
    Restart();
    SecondsToReach("Port");
    const int64_t total = playtime();
    const int64_t bossesInPort = bosses();
    awayFor(600);
    // One trip to the background raises the revision by exactly one, so the record is saved once
    // and not again on the return.
    EXPECT_EQ(bosses(), bossesInPort + 1);
    // The first trip saved on leaving, before its 600 s had passed. A second, empty trip is what
    // brings them into the total.
    awayFor(0);
    EXPECT_GE(playtime(), total + 600) << "the time in the background counts at the next flush";
}

TEST_F(StartupTest, FailingAnalyticsAreLoggedAndStartUpGoesOn) {
    Game().SetCondition(Service::Analytics, Condition::Failing);
    EXPECT_LT(SecondsToReach("Tutorial"), UndelayedStartSeconds);
    // Taking the errors also counts them: each service must report its failure once.
    EXPECT_EQ(log.TakeErrors("[BM] Attribution fail: "), 1);
    EXPECT_EQ(log.TakeErrors("[BM] Analytics fail: "), 1);
    EXPECT_TRUE(Resolve<Ads::AdService>().IsRVReady());
}

TEST_F(StartupTest, ACancelledCloudRunIsLoggedAndStartUpGoesOn) {
    // The stall keeps the cloud's run unfinished, so that there is still something to cancel a
    // second later.
    Play("service Cloud Stalled\nwait 1");
    FindInScene<Services::Cloud::CloudStartupRunner>()->DestroyComponent();
    EXPECT_LT(SecondsToReach("Tutorial"), UndelayedStartSeconds);
    EXPECT_EQ(log.TakeErrors("cancelled"), 1);
}

TEST_F(StartupTest, ProgressFollowsTheAccountFromOneDeviceToAnotherAndBack) {
    // A device is no more than a data folder of its own. The restart comes after the change of
    // folder, so the next start reads that device's saves.
    const auto switchTo = [this](const char* device) {
        options.platform.dataFolder = folder.Path() / device;
        Restart();
        SecondsToReach("Port");
    };
    options.platform.cloudFolder = folder.Path() / "cloud";
    options.skipTutorial = true;
    switchTo("phone");
    Resolve<CurrencyModel>().Add(CurrencyType::Coins, 700);
    const int earned = Coins();
    // Gives the new sum time to reach the cloud before the device is changed.
    Play("wait 2");

    options.skipTutorial = false; // The cloud must tell the tablet that the tutorial is done.
    switchTo("tablet");
    // The tablet's folder held nothing before, so the coins can only have come from the cloud.
    EXPECT_EQ(Coins(), earned);
    Resolve<CurrencyModel>().Add(CurrencyType::Coins, -200);
    Play("wait 2");

    switchTo("phone");
    // The phone's own save still holds the higher sum, and the newer one from the cloud must
    // replace it: 700 earned would now read 500.
    EXPECT_EQ(Coins(), earned - 200);
}

TEST_F(StartupTest, AnOldVersionStopsAtTheUpdatePopup) {
    options.platform.cloudFolder = folder.Path();
    // Written before the game is played on, so that the start finds it. The minimum is set far
    // above the game's version to make that version count as old.
    std::ofstream(folder.Path() / Platform::CloudStore::RemoteConfigFileName) << R"({"min_version": "99.0.0"})";
    Play("until visible VersionUpdatePopup\nwait 1");
    EXPECT_FALSE(Drive::Widgets::IsVisible("TipPlate")) << "The loading tip shows behind the dialog";
    // Neither a tap beside the dialog nor a minute's wait may let the player past it; the button
    // must still be there to tap.
    Play("tap VersionUpdatePopup/Background\nwait 60\ntap Update");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Bootstrap");
    EXPECT_EQ(Game().Services().Device().LastOpenedLink(), Resolve<Platform::PlatformSettings>().StorePageLink());
}

} // namespace

} // namespace Tests
