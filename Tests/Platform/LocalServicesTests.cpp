/*
 * Tests the platform's local services together on real files: the device's store, the cloud's
 * documents and users, ads, analytics and links. A test launches a game on a folder, works through
 * the interfaces bound in its container, and may launch again to see what lasted. Where another
 * device or a fault is needed, the test reaches past the running game and changes the files or the
 * cloud's store directly.
 */
#include "Engine/Core/Strings.h"
#include "Platform/Ads/LocalAdSdk.h"
#include "Platform/Analytics/EventFile.h"
#include "Platform/Analytics/IProductAnalytics.h"
#include "Platform/Cloud/CloudStore.h"
#include "Platform/Cloud/ICloudPlatform.h"
#include "Platform/Device/LocalDevice.h"
#include "Platform/Store/LocalPreferenceStore.h"
#include "Platform/Store/TextFile.h"
#include "Tests/Platform/PlatformTest.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace Tests {

using namespace Engine;
using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

namespace {

class LocalServicesTest : public PlatformTest {
protected:
    // Looked up on each call, so that a test can launch again and still reach the current
    // services.
    IPreferenceStore& Store() { return Get<IPreferenceStore>(); }
    IDocumentDatabase& Documents() { return Get<ICloudPlatform>().Database(); }
    IAuthentication& Auth() { return Get<ICloudPlatform>().Authentication(); }
};

TEST_F(LocalServicesTest, ASecondCopyIsRefusedUntilTheFirstHasQuit) {
    Launch();
    Store().Write({{"text", std::string("a\0b", 3)}, {"whole", -7}, {"number", 0.1f}});
    EXPECT_THAT([&] { LocalServices({.dataFolder = folder / "phone"}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("another copy of the game is already running")));

    Launch();
    EXPECT_EQ(Store().GetOr<std::string>("text", ""), std::string("a\0b", 3));
    EXPECT_EQ(Store().GetOr("whole", 0), -7);
    EXPECT_EQ(Store().GetOr("number", 0.0f), 0.1f);
    // Asking for a whole number where text is stored gives the fallback, not an error.
    EXPECT_EQ(Store().GetOr("text", 5), 5);
}

TEST_F(LocalServicesTest, ADamagedStoreIsSetAsideAndTheGameStarts) {
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes.replace(0, 8, "scribble"); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.replace(4096, 64, 64, '\xff'); },
    };
    const fs::path file = folder / "phone" / LocalPreferenceStore::FileName;
    int number = 0;
    Launch();
    for (const auto& damage : damages) {
        // Written anew in each round, as the damage before it cost the store its key. The 20,000
        // characters also make the file long enough for the damage at byte 4096.
        Store().Set("key", std::string(20'000, 'x'));
        Quit();
        std::string bytes = TextFile::Read(file).value();
        damage(bytes);
        TextFile::Replace(file, bytes);

        Launch();
        EXPECT_EQ(log.TakeWarnings("set aside"), 1u);
        EXPECT_EQ(Store().GetOr<std::string>("key", "absent"), "absent");
        EXPECT_TRUE(TextFile::Read(folder / "phone" / fmt::format("saves.damaged-{}.db", ++number)) == bytes);
    }
}

TEST_F(LocalServicesTest, AWriteThatTheDiskRefusesChangesNothingAndTheNextOneWorks) {
    Launch();
    Store().Write({{"first", 1}, {"second", "old"}});

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit tight{100'000, roomy.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the store can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    // The limit holds for the whole process, so the outcome is only noted here and asserted once
    // the limit and the handler are restored.
    const bool wasRefused = testing::Value(
        [&] {
            // The 2 alone would fit, but the 500,000 characters break the limit of 100,000 bytes.
            // Reading 1 later shows that the pair is written as a whole or not at all.
            Store().Write({{"first", 2}, {"second", std::string(500'000, 'x')}});
        },
        testing::Throws<std::runtime_error>());
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, handler);

    EXPECT_TRUE(wasRefused);
    Store().Set("third", 3);
    Launch();
    EXPECT_EQ(Store().GetOr("first", 0), 1);
    EXPECT_EQ(Store().GetOr<std::string>("second", ""), "old");
    EXPECT_EQ(Store().GetOr("third", 0), 3);
}

TEST_F(LocalServicesTest, ATransactionStartsAgainWhenAnotherGameChangedTheDocument) {
    Launch();
    const DocumentPath path{"users", Await(Auth().SignInAnonymouslyAsync()).id};
    Await(Documents().MergeAsync(path, {{"count", 1}, {"kept", true}}));

    std::vector<int64_t> seen;
    Await(Documents().RunTransactionAsync(path, [&](const Json& document) -> Json::Members {
        seen.push_back(*document.Find("count")->TryGet<int64_t>());
        // The rival write happens only in the first pass. It raises count from 1 to 10, so the
        // answer of 2 is dropped, and the second pass sees 10 and answers 11. Without this
        // condition, each new pass would be disturbed again.
        if (seen.size() == 1) {
            CloudStore(folder / "cloud").Merge(path.id, path, {{"count", 10}}, std::nullopt);
        }
        return {{"count", seen.back() + 1}};
    }));

    EXPECT_THAT(seen, ElementsAre(1, 10));
    EXPECT_EQ(Await(Documents().ReadAsync(path)).ToText(), R"({"count":11,"kept":true})");
}

TEST_F(LocalServicesTest, AUserIsRememberedReachesOnlyTheirOwnDocumentAndIsSignedOutOnceDeleted) {
    Launch("tablet");
    const std::string other = Await(Auth().SignInAnonymouslyAsync()).id;
    Launch();
    const std::string own = Await(Auth().SignInAnonymouslyAsync()).id;
    Launch();

    EXPECT_EQ(Auth().CurrentUser().value().id, own);
    EXPECT_THAT(
        [&] {
            Await(Documents().DeleteAsync({"users", other}));
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("PERMISSION_DENIED")));
    CloudStore(folder / "cloud").DeleteUser(own);
    EXPECT_THROW(Await(Documents().MergeAsync({"users", own}, {{"field", 1}})), UnknownUser);
    EXPECT_FALSE(Auth().CurrentUser());
}

TEST_F(LocalServicesTest, OnTheRealClockFramesGoOnWhileAnotherGameHoldsTheCloud) {
    Launch();
    const DocumentPath path{"users", Await(Auth().SignInAnonymouslyAsync()).id};
    RealClock realClock;
    runtime.emplace(realClock, 1);
    runtime->InstallProject([&](Container& project) { services->InstallBindings(project); });

    std::optional<Task<>> merge;
    // The test holds the database in a transaction of its own, so the merge cannot finish inside
    // it. FinishTask has to wait until that transaction is over.
    Database(folder / "cloud" / CloudStore::FileName).InTransaction([&] {
        merge = Documents().MergeAsync(path, {{"field", 1}});
        RunFrames(10);
        EXPECT_FALSE(merge->IsCompleted());
    });
    Runtime::FinishTask(*merge, 30);
    EXPECT_TRUE(merge->IsSucceeded());
    // Must come while realClock still exists, as the runtime is a member of the fixture and
    // outlives this scope.
    Quit();
}

TEST_F(LocalServicesTest, AnAdRewardsBeforeItHidesAndOnlyIfItWasWatched) {
    Launch();
    LocalAdSdk& ads = services->Ads();
    AdEvents& events = ads.Events(AdType::RewardedVideo);
    std::string heard;
    events.OnDisplayed.Add(&log, [&] { heard += "displayed "; });
    events.OnDisplayFailed.Add(&log, [&] { heard += "failed "; });
    events.OnRevenuePaid.Add(&log, [&] { heard += "paid "; });
    events.OnRewardReceived.Add(&log, [&](const AdInfo& info) { heard += info.placement + " "; });
    events.OnHidden.Add(&log, [&] { heard += "hidden "; });
    ads.Initialize();

    struct Case {
        Condition whileLoading, whileShowing;
        double watchedSeconds;
        const char* expected;
    };
    using enum Condition;
    // Watching for 5.5 seconds earns the reward and 4.5 does not. In the last case the load fails
    // offline, so showing fails too, though the service is back to normal by then.
    for (const Case& test :
         {Case{Normal, Normal, 5.5, "displayed paid Gems hidden "}, Case{Normal, Normal, 4.5, "displayed paid hidden "},
          Case{Normal, Failing, 5.5, "failed "}, Case{Offline, Normal, 5.5, "failed "}}) {
        Set(Service::Ads, test.whileLoading);
        ads.Load(AdType::RewardedVideo, "unit");
        RunFrames(2);
        EXPECT_EQ(ads.IsReady(AdType::RewardedVideo, "unit"), test.whileLoading == Normal);
        Set(Service::Ads, test.whileShowing);
        ads.Show(AdType::RewardedVideo, "unit", "Gems");
        RunSeconds(test.watchedSeconds);
        ads.Close();
        EXPECT_EQ(std::exchange(heard, ""), test.expected);
    }
}

TEST_F(LocalServicesTest, AnalyticsKeepsWholeLinesInTwoBoundedFiles) {
    Launch();
    for (int64_t index = 0; index < 300; ++index) {
        // JSON writes a line break as two characters, so an event takes over 10,000 bytes yet
        // stays on one line. All 300 come to about 3 MB.
        Get<IProductAnalytics>().LogEvent("noted", {{"index", index}, {"text", std::string(5'000, '\n')}});
    }
    const fs::path files = folder / "phone" / "analytics";
    EXPECT_EQ(std::distance(fs::directory_iterator(files), fs::directory_iterator()), 2);
    EXPECT_LE(fs::file_size(files / "product.old.jsonl"), EventFile::MaxBytes);
    EXPECT_LE(fs::file_size(files / "product.jsonl"), EventFile::MaxBytes);
    const std::vector<std::string> lines =
        Strings::Split(Strings::Trim(TextFile::Read(files / "product.jsonl").value()), '\n');
    EXPECT_EQ(*Json::Parse(lines.back(), "line").Find("parameters")->Find("index"), Json(299));
}

TEST_F(LocalServicesTest, OnlyWebAndMailLinksAreOpened) {
    Launch();
    // The one link that may open comes first, so a later one that opened would replace it as the
    // last. The fourth is a web link, refused for the line break inside it.
    for (const char* link : {"mailto:a@b.example?subject=", "file:///etc/passwd", "--help", "https://a.example/\nb"}) {
        Get<ILinkOpener>().OpenLink(link);
    }
    EXPECT_EQ(services->Device().LastOpenedLink(), "mailto:a@b.example?subject=");
}

} // namespace

} // namespace Tests
