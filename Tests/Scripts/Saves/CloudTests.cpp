/*
 * Checks sign-in, record sync and remote config against a simulated cloud kept in files under the
 * test folder. SignIn launches a device with an account, saves are made through the game's own
 * records, and Upload merges them with the cloud by revision. Document and Field then read the
 * cloud's files directly, so a result can be seen even while the service is set to fail. The
 * remote config tests write the config file, launch, and compare the values that the game ends up
 * with.
 */
#include "Platform/Cloud/CloudStore.h"
#include "Platform/Cloud/LocalGamesService.h"
#include "Platform/Device/IDeviceInfo.h"
#include "Platform/Store/TextFile.h"
#include "Scripts/Saves/BossesSave.h"
#include "Scripts/Saves/LocationSave.h"
#include "Scripts/Saves/SettingsSave.h"
#include "Scripts/Services/Cloud/IRemoteConfigDefaultsProvider.h"
#include "Scripts/Services/Cloud/RemoteConfigService.h"
#include "Scripts/Services/VersionGateService.h"
#include "Tests/Scripts/Saves/SavesTest.h"

namespace Tests {

using namespace Engine;
using namespace Corvane::Saves;
using namespace Corvane::Services;
using namespace Corvane::Services::Cloud;
using Platform::CloudStore;
using Platform::Condition;
using Platform::Service;

namespace {

class CloudTest : public SavesTest {
protected:
    static AuthService& Auth() { return Get<AuthService>(); }
    static CloudSaveService& Sync() { return Get<CloudSaveService>(); }

    void SignIn(const std::string& device = "phone", const std::string& account = "Anne") {
        Launch(device, account);
        Await(Get<CloudService>().InitializeAsync());
        // The order of the three steps matters. The platform is tried first, even with a session
        // at hand, so that an anonymous player can be linked. If that fails, a kept session is
        // enough, and a new anonymous user is made as the last resort.
        ASSERT_TRUE(Await(Auth().SignInWithPlatformAsync()) || Auth().IsLoggedIn() ||
                    Await(Auth().SignInAnonymouslyAsync()));
    }

    bool Upload() { return Await(Sync().UploadWithRevisionAsync()); }

    // The default argument is worked out at each call, so it names whoever is signed in at that
    // moment.
    CloudStore::Document Document(const std::string& user = Auth().UserId()) {
        return CloudStore(folder / "cloud").Read(user, {"users", user});
    }

    Json Field(std::string_view name) {
        // Find gives a pointer into these fields, so they are held in a local until the value has
        // been copied. A missing field reads as a null Json.
        const Json fields = Document().fields;
        return fields.Find(name) != nullptr ? *fields.Find(name) : Json();
    }

    void PutInCloud(const Json::Members& fields) {
        // Writes past the sync service, so a test can plant fields that the game itself would not
        // upload.
        CloudStore(folder / "cloud").Merge(Auth().UserId(), {"users", Auth().UserId()}, fields, std::nullopt);
    }
};

TEST_F(CloudTest, TwoDevicesOnOneAccountConvergeRecordByRecord) {
    SignIn("phone");
    Get<BossesSave>().TryRegisterKill("kraken");
    Get<LocationSave>().SetLocation(1);
    Get<SettingsSave>().SetMusicVolume(0.5f);
    EXPECT_TRUE(Upload());

    SignIn("tablet");
    // The tablet has now saved Location once, just as the phone did. The account's copy must still
    // win, because this device has not synced with the account before.
    Get<LocationSave>().SetLocation(2);
    EXPECT_TRUE(Upload());
    EXPECT_TRUE(Get<BossesSave>().HasKilled("kraken"));
    EXPECT_EQ(Get<LocationSave>().CurrentLocationId(), 1) << "A new device's first steps do not outrank the account";
    // Settings belong to the device: the phone changed its volume and uploaded, yet the field is
    // not there.
    EXPECT_EQ(Field("Settings"), Json());
    Get<LocationSave>().SetLocation(3);
    EXPECT_TRUE(Upload());

    SignIn("phone");
    const CloudRecords loaded = Await(Sync().LoadAllFieldsAsync());
    // Loading alone changes nothing on the device; the records take the cloud's values here. The 3
    // from the tablet has the higher revision and replaces the phone's 1.
    SaveService::ApplyCloudData(loaded.data, loaded.revisions);
    EXPECT_EQ(Get<LocationSave>().CurrentLocationId(), 3);
    Get<LocationSave>().SetLocation(4);
    EXPECT_TRUE(Upload());

    SignIn("tablet");
    // Phone and tablet have each saved once on top of the shared 3, so both copies carry the same
    // revision. The uploading device keeps its own 5 and overwrites the 4.
    Get<LocationSave>().SetLocation(5);
    EXPECT_TRUE(Upload());
    EXPECT_EQ(Get<LocationSave>().CurrentLocationId(), 5) << "The device wins a tie";
    EXPECT_EQ(Field("Location"), Json(SaveService::LoadString("Location")));

    SignIn("laptop", "Mary");
    EXPECT_TRUE(Upload());
    EXPECT_FALSE(Get<BossesSave>().HasKilled("kraken"));
}

TEST_F(CloudTest, TheCloudRestoresADamagedStoreEvenForAnAnonymousPlayer) {
    SignIn("phone", "none");
    Get<BossesSave>().TryRegisterKill("kraken");
    Upload();
    // The game is closed before its store is overwritten, so the running game cannot write over
    // the damage.
    Quit();
    Platform::TextFile::Replace(folder / "phone" / "saves.db", std::string(9000, '?'));

    // The session lies in a file of its own, not in saves.db. The anonymous user is therefore
    // found again, and with it the cloud copy that the upload merges back.
    SignIn("phone", "none");
    Upload();
    EXPECT_TRUE(Get<BossesSave>().HasKilled("kraken"));
}

TEST_F(CloudTest, ABurstOfSavesIsOneUploadASecondAfterItsLast) {
    SignIn();
    Sync().StartListening();
    // With the time scale at 0, the wait for the upload must run on unscaled time, or nothing
    // would go out while the game is paused.
    Time::SetTimeScale(0);
    for (int id = 1; id <= 4; ++id) {
        Get<LocationSave>().SetLocation(id);
        RunSeconds(0.9);
    }
    // The saves come 0.9 seconds apart, and each one starts the one-second wait over. Nothing has
    // gone up yet; 0.3 seconds later the wait is over and revision 4 goes up alone.
    EXPECT_EQ(Document().version, 0);
    RunSeconds(0.3);
    EXPECT_EQ(Field("Location_rev"), Json(4));
    // A change to the settings must not cause an upload, so the version stays at 1.
    Get<SettingsSave>().SetVibration(false);
    RunSeconds(3);
    EXPECT_EQ(Document().version, 1);
}

TEST_F(CloudTest, AnUploadThatFailsOrOverlapsAnswersFalseAndTheNextOneWorks) {
    SignIn();
    Get<LocationSave>().SetLocation(1);
    for (const Condition condition : {Condition::Offline, Condition::Stalled, Condition::Failing}) {
        Set(Service::Cloud, condition);
        EXPECT_FALSE(Upload());
    }
    // Offline and stalled both count as an unavailable network and give the two warnings. A
    // service that answers with a failure is logged as an error.
    EXPECT_EQ(log.TakeWarnings("[CloudSaveService] UploadWithRevision skipped (network unavailable): "), 2u);
    EXPECT_EQ(log.TakeErrors("[CloudSaveService] UploadWithRevision failed: "), 1u);

    Set(Service::Cloud, Condition::Normal);
    const Task<bool> first = Sync().UploadWithRevisionAsync();
    // The result is read without waiting: an upload that finds another under way is refused at
    // once, not queued.
    EXPECT_FALSE(Sync().UploadWithRevisionAsync().Result());
    EXPECT_TRUE(Runtime::FinishTask(first, 1) && first.Result());
    // The failed tries must not raise the revision, which counts saves and not uploads.
    EXPECT_EQ(Field("Location_rev"), Json(1));
}

TEST_F(CloudTest, SavesMadeWhileSuspendedNeverLendTheirRevisionsToOldJson) {
    SignIn();
    Get<LocationSave>().SetLocation(1);
    const Task<bool> underWay = Sync().UploadWithRevisionAsync();
    SaveService::SetSavingSuspended(true);
    // This changes the record in memory while the stored JSON still holds 1. An upload now could
    // pair old JSON with a newer revision, so the one under way and the next are both given up.
    Get<LocationSave>().SetLocation(2);
    EXPECT_FALSE(Await(underWay));
    EXPECT_FALSE(Upload());
    EXPECT_TRUE(Document().fields.IsNull());

    SaveService::SetSavingSuspended(false);
    EXPECT_TRUE(Upload());
    // The change made while saving was suspended got no revision, so what goes up is still
    // revision 1.
    EXPECT_EQ(Field("Location_rev"), Json(1));
}

TEST_F(CloudTest, WronglyTypedFieldsAreIgnoredAndThenRepaired) {
    SignIn();
    Get<LocationSave>().SetLocation(1);
    Get<BossesSave>().TryRegisterKill("kraken");
    // Location is a number where text belongs, and Bosses has text for its revision, so both
    // records are dropped with a warning. Settings is not a synced record and is passed over
    // silently. Time alone is well formed.
    PutInCloud({{"Location", 5},
                {"Location_rev", 9},
                {"Bosses", "{}"},
                {"Bosses_rev", "9"},
                {"Settings", "{}"},
                {"Time", "{}"},
                {"Time_rev", 4}});

    const CloudRecords loaded = Await(Sync().LoadAllFieldsAsync());
    EXPECT_EQ(loaded.data, (SaveService::JsonByKey{{"Time", "{}"}}));
    EXPECT_EQ(log.TakeWarnings("wrong type"), 2u);
    EXPECT_TRUE(Upload());
    EXPECT_EQ(Field("Location"), Json(SaveService::LoadString("Location")));
    // The text "9" must not count as a revision, or the device's own revision 1 would lose to it
    // and the field would stay broken.
    EXPECT_EQ(Field("Bosses_rev"), Json(1));
}

TEST_F(CloudTest, AnAnonymousPlayerKeepsTheirUserWhenLinkedUnlessTheGamesAccountHasOne) {
    SignIn("phone", "none");
    const std::string user = Auth().UserId();
    // The name ends in the last eight characters of the id. An id shorter than that has its own
    // test below.
    EXPECT_EQ(Auth().GetPlayerName(), "Player_" + user.substr(user.size() - 8));
    // Anne has no user yet, so the anonymous one is linked to her and keeps its id.
    SignIn("phone", "Anne");
    EXPECT_EQ(Auth().UserId(), user);
    EXPECT_EQ(Auth().GetPlayerName(), "Anne");

    SignIn("tablet", "none");
    EXPECT_NE(Auth().UserId(), user);
    // Anne already has a user from the phone. The tablet's anonymous user gives way to it, so both
    // devices end on the same one.
    SignIn("tablet", "Anne");
    EXPECT_EQ(Auth().UserId(), user);
}

TEST_F(CloudTest, AShortUserIdIsTheWholeOfThePlayersName) {
    Launch();
    // The launch inside SignIn picks this session up. Its id has three characters, fewer than the
    // eight that a name normally takes.
    Platform::TextFile::Replace(folder / "phone" / "session.json",
                                R"({"id":"abc","displayName":"","isAnonymous":true})");
    SignIn("phone", "none");
    EXPECT_EQ(Auth().GetPlayerName(), "Player_abc");
}

TEST_F(CloudTest, DeletionNeverTouchesTheAccountThatTheDeviceHasChangedTo) {
    std::map<std::string, std::string> users;
    // Anne comes last, so hers is the session still open when the games account is switched to
    // Mary.
    for (const char* account : {"Mary", "Anne"}) {
        SignIn(account, account);
        Get<LocationSave>().SetLocation(1);
        Upload();
        users[account] = Auth().UserId();
    }
    services->Games().SwitchAccount("Mary");
    // The session is Anne's but the games account is Mary's, so signing in again for the deletion
    // must fail. Neither user may be deleted or written to, and both documents keep the version 1
    // of their single upload.
    EXPECT_FALSE(Await(Auth().DeleteAccountAsync()));
    EXPECT_FALSE(Upload());
    EXPECT_FALSE(Await(Auth().DeleteAccountAsync()));
    EXPECT_EQ(log.TakeWarnings("[Auth] DeleteAccount: re-auth failed"), 2u);
    EXPECT_EQ(Document(users["Anne"]).version, 1);

    services->Games().SwitchAccount("Anne");
    EXPECT_TRUE(Await(Auth().DeleteAccountAsync()));
    EXPECT_THROW(Document(users["Anne"]), Platform::UnknownUser);
    EXPECT_EQ(Document(users["Mary"]).version, 1);
}

struct Tuning final : IRemoteConfigDefaultsProvider {
    RemoteConfigDefaults GetRemoteConfigDefaults() const override {
        // The first key comes twice. The first value, 1.5, stands, and the second is skipped with
        // a warning.
        return {{"coin_drop_multiplier", 1.5f}, {"enable_interstitials", true}, {"coin_drop_multiplier", 9.0f}};
    }
};

class RemoteConfigTest : public SavesTest {
protected:
    void Install(Container& project) override {
        project.Bind<Tuning>().As<IRemoteConfigDefaultsProvider>();
        SavesTest::Install(project);
    }

    const RemoteConfigService& Start(std::string_view remoteConfig, Service service = Service::Cloud,
                                     Condition condition = Condition::Normal) {
        std::filesystem::create_directories(folder / "cloud");
        // The file is in place before the launch, and the condition is set before the services are
        // initialized, so the fetch meets both.
        Platform::TextFile::Replace(folder / "cloud" / "remote_config.json", remoteConfig);
        Launch();
        Set(service, condition);
        Await(Get<CloudService>().InitializeAsync());
        Await(Get<RemoteConfigService>().InitializeAsync());
        return Get<RemoteConfigService>();
    }
};

TEST_F(RemoteConfigTest, TheLastGoodValuesStandInWheneverTheFetchFails) {
    const auto expectValues = [](const RemoteConfigService& config) {
        // The file leaves this key out, so the default holds, while the next key's default of true
        // gives way to the fetched false. Text such as "TRUE" can be read as a bool, and an object
        // comes back as compact text. A word where a number is asked for gives no value rather
        // than 0.
        EXPECT_EQ(config.TryGetFloat("coin_drop_multiplier"), 1.5f);
        EXPECT_EQ(config.TryGetBool("enable_interstitials"), false);
        EXPECT_EQ(config.TryGetBool("enter_port_old_method"), true);
        EXPECT_EQ(config.TryGetInt("boarding_type"), 2);
        EXPECT_EQ(config.TryGetString("currency_exchange_rates"), R"({"USD":1})");
        EXPECT_EQ(config.TryGetFloat("global_health_multiplier"), std::nullopt);
        EXPECT_EQ(config.TryGetInt("global_health_multiplier"), std::nullopt);
        EXPECT_EQ(config.TryGetString("min_version"), std::nullopt);
    };
    expectValues(Start(R"({"enable_interstitials": false, "enter_port_old_method": "TRUE", "boarding_type": 2,
                           "currency_exchange_rates": {"USD": 1}, "global_health_multiplier": "double"})"));
    EXPECT_EQ(log.TakeWarnings("Duplicate default key 'coin_drop_multiplier' from Tuning, skipped."), 1u);

    // Cut-off JSON must be dropped as a whole: reading part of it would turn boarding_type from 2
    // into 1. These starts are separate launches, so the values have to come from what was stored.
    expectValues(Start("{\"boarding_type\": 1"));
    expectValues(Start("[]"));
    expectValues(Start("{}", Service::Cloud, Condition::Offline));
    expectValues(Start("{}", Service::Cloud, Condition::Stalled));
    expectValues(Start("{}", Service::CloudStart, Condition::Failing));
    // An empty object is a good fetch, unlike the failures above. It replaces the kept values, and
    // boarding_type is gone.
    EXPECT_EQ(Start("{}").TryGetInt("boarding_type"), std::nullopt);
}

TEST_F(RemoteConfigTest, TheGateClosesOnlyOnAVersionThatIsReallyOlder) {
    // Parts are compared as numbers, so 1.9 is older than 1.10, and a missing part ranks below 0,
    // so 1.2 is older than 1.2.0. A version needs two to four parts, none negative. Where either
    // side cannot be read, as with "2" or "beta", the gate stays open.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.9", "1.3", true},      {"1.9", "1.10", true},  {"1.2", "1.2.0", true},
        {"1.2.0", "1.2", false},     {"1.2", "1.2", false},  {"1.2", "2", false},
        {"1.2", "2.0.0.0.0", false}, {"1.2", "2.-1", false}, {"beta", "2.0", false}};
    for (const auto& [running, minimum, isRequired] : cases) {
        version = running;
        const RemoteConfigService& config = Start(Json().Set("min_version", minimum).ToText());
        VersionGateService gate(Get<Platform::IDeviceInfo>());
        gate.ApplyRemoteConfig(config);
        EXPECT_EQ(gate.IsUpdateRequired(), isRequired) << running << " against " << minimum;
    }
}

} // namespace

} // namespace Tests
