#include "Platform/Ads/LocalAdSdk.h"
#include "Platform/Cloud/CloudStore.h"
#include "Platform/Store/IPreferenceStore.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Analytics/AnalyticsWrapper.h"
#include "Scripts/Analytics/RevenueConversionService.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Saves/TimeSave.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/Ship/Data/PlayerShipModel.h"
#include "Scripts/StatsSystem/Data/StatUpgradeConfig.h"
#include "Tests/EndToEnd/PortTest.h"
#include "Tools/Drive/Widgets.h"

#include <fstream>

namespace Tests {

using namespace Engine;
using namespace Corvane;
using Ads::RewardType;
using Analytics::AnalyticsWrapper;
using Analytics::RevenueConversionService;
using testing::ElementsAre;

namespace {

// The fixture is an Object as well, so that it can be named as the owner of the callbacks it hands
// over.
class AdsTest : public PortTest, public Object {
protected:
    Ads::AdService& Service() { return Resolve<Ads::AdService>(); }

    void Request(RewardType type) {
        Service().TryShowRV(type, {this, [this, type] { outcomes.push_back("won " + ToString(type)); }},
                            {this, [this, type] { outcomes.push_back("lost " + ToString(type)); }});
    }

    // The half second after the tap gives the outcome time to arrive.
    void WatchToTheEnd() { Play("until visible CloseAd\ntap CloseAd\nwait 0.5"); }

    /// Where the free gems, left untaken, would start their own cooldown.
    void LeavePort() { Play("load Empty"); }

    void EarnUpTo(int total) {
        auto& wallet = Resolve<Economy::CurrencyModel>();
        // Adds only the difference, so tests can name running totals: after 1000, asking for 1001
        // adds a single coin.
        wallet.Add(Economy::CurrencyType::Coins, total - static_cast<int>(wallet.GetTotalCoins()));
    }

    /// The parameters of each such product event so far.
    std::vector<std::string> Reported(std::string_view event) {
        std::vector<std::string> found;
        std::ifstream file(Game().Services().Options().dataFolder / "analytics" / "product.jsonl");
        // The file holds one JSON object a line. If it does not exist yet, the loop ends at once
        // and the result is empty.
        for (std::string line; std::getline(file, line);) {
            const JsonReader entry(Json::Parse(line, "events"), "events");
            if (entry.Get<std::string>("event") == event) {
                // Kept as text, so expectations must match the parameters to the letter, in their
                // written order.
                found.push_back(entry["parameters"].Value().ToText());
            }
        }
        return found;
    }

    std::vector<std::string> outcomes;
};

TEST_F(AdsTest, ARewardedAdHoldsTheGameOutlivesItsSceneAndPaysOnce) {
    Request(RewardType::Gems);
    // Asked for while the first ad is pending, this one is refused, which is why its loss comes
    // before the win below.
    Request(RewardType::Revive);
    Play("until visible HouseAd");
    const float gameTime = Time::GameTime();
    Play("load Empty\nwait 2");
    // Exact equality is meant: neither the scene change nor two seconds of waiting may move the
    // game clock under an ad.
    EXPECT_EQ(Time::GameTime(), gameTime);
    WatchToTheEnd();
    EXPECT_THAT(outcomes, ElementsAre("lost Revive", "won Gems"));
    EXPECT_FALSE(Drive::Widgets::IsVisible("HouseAd"));
    EXPECT_GT(Time::GameTime(), gameTime);
    EXPECT_THAT(Reported("ad_finished"), ElementsAre(R"({"ad_type":"RewardedVideo","placement":"Gems"})"));
    EXPECT_GT(Resolve<Platform::IPreferenceStore>().GetOr("revenue_ad", 0.0f), 0.0f);

    RestartInPort();
    // The cooldown of the gems outlasts the restart, is over an hour later, and does not touch the
    // revive.
    EXPECT_FALSE(Service().CanShowRV(RewardType::Gems));
    EXPECT_TRUE(Service().CanShowRV(RewardType::Revive));
    Play("skip-hours 1");
    EXPECT_TRUE(Service().CanShowRV(RewardType::Gems));
}

TEST_F(AdsTest, ARewardedAdThatIsCutShortOrCannotBeShownFails) {
    LeavePort();
    Request(RewardType::Gems);
    Play("until visible HouseAd");
    // Closes the ad through the service instead of its button, before it has been watched to the
    // end.
    Game().Services().Ads().Close();
    Play("wait 0.5\nservice Ads Failing");
    Request(RewardType::Gems);
    Play("wait 0.5");
    EXPECT_THAT(outcomes, ElementsAre("lost Gems", "lost Gems"));
    EXPECT_EQ(Reported("ad_started").size(), 2);

    // The load that followed has failed; the next come 2, 4, 8, 16, 32, 64 and 64 seconds apart.
    Play("wait 188");
    EXPECT_EQ(Reported("ad_failed").size(), 8);
    Play("service Ads Normal\nwait 3");
    EXPECT_TRUE(Service().CanShowRV(RewardType::Gems));
}

TEST_F(AdsTest, InterstitialsWaitForEarningsAndKeepTheirDistance) {
    LeavePort();
    EarnUpTo(1000);
    // The threshold itself is not enough: 1000 coins are refused and 1001 accepted.
    EXPECT_FALSE(Service().TryShowFS());
    EarnUpTo(1001);
    ASSERT_TRUE(Service().TryShowFS());
    WatchToTheEnd();
    // With the half second in WatchToTheEnd, this is still too soon at about 118.5 seconds after
    // the interstitial.
    Play("wait 118");
    EXPECT_FALSE(Service().TryShowFS());

    Request(RewardType::Gems);
    WatchToTheEnd();
    // A rewarded ad holds interstitials back as well, and for longer: about 178.5 seconds are too
    // few, while two more are enough.
    Play("wait 178");
    EXPECT_FALSE(Service().TryShowFS());
    Play("wait 2\nload Empty\nservice Ads Failing");
    // The answer is true even though the service is failing, and the game must still reach the
    // port.
    EXPECT_TRUE(Service().TryShowFS());
    Play("until scene Port");
}

TEST_F(AdsTest, RemoteConfigurationSetsTheRulesAndTheRates) {
    const auto startWith = [this](const char* config) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the restart reads it.
        std::ofstream(Game().Services().Options().cloudFolder / Platform::CloudStore::RemoteConfigFileName) << config;
        RestartInPort();
    };
    // The rates are JSON within a JSON string, so they can be malformed while the configuration
    // around them still parses.
    startWith(R"({"enable_interstitials": false, "currency_exchange_rates": "{\"EUR\": 2}"})");
    EarnUpTo(5000);
    EXPECT_FALSE(Service().TryShowFS());
    EXPECT_EQ(Resolve<RevenueConversionService>().ConvertToUSD(3.0, "EUR"), 6.0);
    // Configured rates replace the built-in ones altogether, so a currency they leave out converts
    // to 0, even the dollar.
    EXPECT_EQ(Resolve<RevenueConversionService>().ConvertToUSD(3.0, "USD"), 0.0);

    startWith(R"({"currency_exchange_rates": "{broken"})");
    EXPECT_EQ(log.TakeErrors("Failed to parse currency exchange rates: "), 1);
    // After one logged error, the built-in rate is used.
    EXPECT_EQ(Resolve<RevenueConversionService>().ConvertToUSD(1.0, "EUR"), 1.16118125);
}

TEST_F(AdsTest, EachThresholdIsReportedOnceAndAFailureOnlyPutsItOff) {
    EarnUpTo(1000);
    Resolve<Saves::TimeSave>().AddPlaytime(500);
    Play("service Analytics Failing");
    Resolve<AnalyticsWrapper>().PortEntered();
    EXPECT_EQ(log.TakeErrors("Analytics Error: "), 1);

    Play("service Analytics Normal");
    // The failed attempt did not mark the thresholds as reported, so they are sent now: 500 and
    // 1000 coins, and 60 and 300 seconds for a playtime of 500.
    Resolve<AnalyticsWrapper>().PortEntered();
    RestartInPort();
    // Brings the playtime to 1000 seconds, which adds only the threshold of 900; those reported
    // before the restart are not repeated.
    Resolve<Saves::TimeSave>().AddPlaytime(500);
    Resolve<AnalyticsWrapper>().PortEntered();
    EXPECT_THAT(Reported("coins_progression"),
                ElementsAre(R"({"coins_bucket":500,"location":0})", R"({"coins_bucket":1000,"location":0})"));
    EXPECT_THAT(Reported("playtime_progression"),
                ElementsAre(R"({"playtime_bucket":60})", R"({"playtime_bucket":300})", R"({"playtime_bucket":900})"));
}

TEST_F(AdsTest, PurchasesAreReportedInEnglishAndOnlyOnceAnalyticsHasStarted) {
    Ship::Data::PlayerShipModel ship;
    ship.type = Ship::Data::PlayerShipType::Brig;
    StatsSystem::Data::StatUpgradeConfig upgrade;
    upgrade.title = "w_range";
    // The title is a translation key, and the event must carry its English text even while the
    // game is in Polish.
    Resolve<Services::Localization::LocalizationService>().SetLanguageByCode("Polish");
    Resolve<AnalyticsWrapper>().ShipUpgradeBought(ship, upgrade, 3);

    // With ads stalled, analytics has not started after the restart. The purchase of level 4
    // therefore leaves no event, while the deletion of the account is still reported.
    Play("service Ads Stalled");
    RestartInPort();
    Resolve<AnalyticsWrapper>().ShipUpgradeBought(ship, upgrade, 4);
    Resolve<AnalyticsWrapper>().AccountDeleted();
    EXPECT_THAT(Reported("ship_upgraded"), ElementsAre(R"({"ship_type":"Brig","upgrade":"Range_3"})"));
    EXPECT_EQ(Reported("account_deleted").size(), 1);
}

TEST(RevenueConversionTest, MapsTotalsToTheirBands) {
    // The pairs sit on both sides of band edges: 0.014 still gives 4 and 0.015 gives 5. From 3000
    // on, the value stays at 63.
    const std::pair<double, int> cases[] = {{0.0, 0},  {0.004, 4},   {0.014, 4},   {0.015, 5},
                                            {2.0, 29}, {2999.0, 62}, {3000.0, 63}, {1e4, 63}};
    for (const auto& [total, value] : cases) {
        EXPECT_EQ(RevenueConversionService::MapRevenueToConversionValue(total), value) << total;
    }
}

} // namespace

} // namespace Tests
