/*
 * Runs the whole cloud start-up against simulated services and checks that the game always gets
 * going with the right coins. A test launches a device, may set a service's condition, and then
 * calls StartUp, which runs the runner to its end and gives back the progress it reported. Time is
 * virtual, so time-outs can be measured without waiting for them. Coins added afterwards need a
 * short run of game time to reach the cloud, where the next start can find them.
 */
#include "Platform/Device/IDeviceInfo.h"
#include "Platform/Store/TextFile.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/Services/Cloud/CloudStartupRunner.h"
#include "Scripts/Services/VersionGateService.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Tests/Scripts/Saves/SavesTest.h"

namespace Tests {

using namespace Engine;
using namespace Corvane::Economy;
using namespace Corvane::Services;
using namespace Corvane::Services::Cloud;
using Platform::Condition;
using Platform::Service;

namespace {

// What a run that gets to its end reports, in this order. A run stopped by the version gate
// reports nothing.
const std::vector<float> FullProgress{0.2f, 0.5f, 0.8f, 1.0f};

class CloudStartupTest : public SavesTest {
protected:
    void Install(Container& project) override {
        SavesTest::Install(project);
        project.Bind<UISystem::Dialogs::DialogsManager>();
        project.Bind<VersionGateService>().As<IRemoteConfigReceiver>();
        project.Bind<CurrencyModel>();
        project.Bind<WeaponBlueprintsModel>();
        // The models are set up here, before start-up has loaded anything, so cloud data reaches
        // models that are already running.
        project.Resolve<CurrencyModel>().Init();
        project.Resolve<WeaponBlueprintsModel>().Init();
    }

    /// Answers the progress that was reported.
    std::vector<float> StartUp() {
        auto& runner = GameObject::Create("Runner").AddComponent<CloudStartupRunner>();
        // The component is made by hand, so it has to be injected before Run. The listener is also
        // added before Run, or the first report could be missed.
        SceneManager::ProjectContainer().Inject(runner);
        std::vector<float> reports;
        runner.OnProgressChanged.Add(&runner, [&](float progress) { reports.push_back(progress); });
        const double start = clock.Elapsed();
        Await(runner.Run());
        seconds = clock.Elapsed() - start;
        return reports;
    }

    // A wallet without an entry for coins counts as 0, which is what a first start compares
    // against.
    static int Coins() { return Get<CurrencyModel>().TryGetValue(CurrencyType::Coins).value_or(0); }

    double seconds = 0.0; ///< On the virtual clock.
};

TEST_F(CloudStartupTest, CoinsEarnedOnOneDeviceAreThereWhenTheOtherStarts) {
    int earned = 0;
    // The starts expect 0, 100 and 200 coins. On its second turn the phone has saved just 100
    // itself, so the rest must come from the tablet through the cloud.
    for (const char* device : {"phone", "tablet", "phone"}) {
        Launch(device);
        EXPECT_EQ(StartUp(), FullProgress);
        EXPECT_LT(seconds, 1.0) << "No time-out is waited for";
        EXPECT_EQ(Coins(), earned);
        Get<CurrencyModel>().Add(CurrencyType::Coins, 100);
        earned += 100;
        // Uploads wait a second after the last save, so 1.5 seconds let this one go out before the
        // next device launches.
        RunSeconds(1.5);
    }
}

TEST_F(CloudStartupTest, WhateverAilsTheServicesTheGameStartsOnItsOwnSavesAndSyncsWhenTheyRecover) {
    // A start with all services in order creates the user that each of the nine troubled starts
    // below must keep.
    Launch("phone", "none");
    StartUp();
    const std::string user = Get<AuthService>().UserId();
    int earned = 0;
    for (const Service service : {Service::Cloud, Service::Games, Service::RemoteConfig}) {
        for (const Condition condition : {Condition::Slow, Condition::Stalled, Condition::Offline}) {
            SCOPED_TRACE(fmt::format("{} {}", service, condition));
            Launch("phone", "none");
            Set(service, condition);
            EXPECT_EQ(StartUp(), FullProgress);
            // At worst the run may sit through two cloud loads and one platform sign-in that time
            // out.
            EXPECT_LT(seconds, 2 * CloudStartupRunner::CloudLoadTimeout + CloudStartupRunner::PlatformAuthTimeout);
            EXPECT_EQ(Coins(), earned);
            EXPECT_EQ(Get<AuthService>().UserId(), user);

            Set(service, Condition::Normal);
            Get<CurrencyModel>().Add(CurrencyType::Coins, 1);
            RunSeconds(1.5);
            // Each pass saves the wallet once, so its revision equals the coins: 1 after the first
            // pass and 9 after the last. A start-up that saved the wallet by itself would push the
            // revision ahead.
            EXPECT_EQ(Await(Get<CloudSaveService>().LoadAllFieldsAsync()).revisions["CurrencyWallet"], ++earned);
        }
    }
}

TEST_F(CloudStartupTest, AFirstStartWithoutAnyCloudStillEnds) {
    for (const auto& [service, condition] :
         {std::pair(Service::Cloud, Condition::Offline), std::pair(Service::Cloud, Condition::Stalled),
          std::pair(Service::CloudStart, Condition::Failing)}) {
        Launch();
        Set(service, condition);
        EXPECT_EQ(StartUp(), FullProgress);
        EXPECT_EQ(log.TakeWarnings("LoadAll skipped: nobody is signed in"), 1u);
        // The count is not checked, since the three cases need not fail in the same way.
        log.TakeErrors("sign in failed");
    }
}

TEST_F(CloudStartupTest, ARequiredUpdateStopsTheRunBeforeSignInEvenOffline) {
    std::filesystem::create_directories(folder / "cloud");
    Platform::TextFile::Replace(folder / "cloud" / "remote_config.json", R"({"min_version": "999.0"})");
    // The order matters: the offline pass cannot fetch the file, so it must be stopped by the
    // value kept from the normal pass.
    for (const Condition condition : {Condition::Normal, Condition::Offline}) {
        Launch();
        Set(Service::Cloud, condition);
        // An empty list means that the run ended before its first progress report.
        EXPECT_TRUE(StartUp().empty());
        EXPECT_FALSE(Get<AuthService>().IsLoggedIn());
    }
}

} // namespace

} // namespace Tests
