/*
 * Turns game moments into named reports and sends each to the services that take it: progression
 * levels to game analytics, events with parameters to product analytics, and completed tutorial
 * steps and thresholds to attribution. Gameplay reports run through IfStarted, which drops them
 * until game analytics has started; ads and account deletion go through Guard alone, so product
 * analytics gets them earlier too. Some reports then compare the running totals with marks kept in
 * AnalyticsSave, and send the thresholds newly reached. Construct must run first, since the
 * reports use the pointers it sets.
 */
#include "Scripts/Analytics/AnalyticsWrapper.h"

#include "Platform/Analytics/IAttribution.h"
#include "Platform/Analytics/IProductAnalytics.h"
#include "Platform/Localization/TermStore.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Game/AppLifecycleHandler.h"
#include "Scripts/Saves/AnalyticsSave.h"
#include "Scripts/Saves/LocationSave.h"
#include "Scripts/Saves/TimeSave.h"
#include "Scripts/Saves/TutorialType.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/StatsSystem/Data/StatUpgradeConfig.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Analytics {

using namespace Engine;
using namespace Corvane;
using Platform::AdAction;
using Platform::AnalyticsParameter;
using std::to_string;

namespace {

// Keeps a failed report from disturbing the game: a std::exception is logged and the rest of that
// report is skipped, while what it had already sent stays sent.
template <class Report>
void Guard(Report report) {
    try {
        report();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Analytics Error: {}", error.what()));
    }
}

// Logs the text as it came, before an empty one becomes "none", so the log can still tell the two
// apart.
std::string NotePlacement(std::string_view placement) {
    Log::Info(fmt::format("Ad placement: {}", placement));
    return std::string(placement.empty() ? "none" : placement);
}

std::string ClassOf(const Ship::Data::ShipModel& ship) {
    return ToString(ship.ShipClass());
}

std::string TypeOf(const Weapon::Data::CannonModel& weapon) {
    return std::string(weapon.GetWeaponType().Name());
}

// The third name covers each status other than Start and Complete, so a new status is reported
// without a change here.
std::string_view ByStatus(Platform::ProgressionStatus status, std::string_view start, std::string_view complete,
                          std::string_view other) {
    switch (status) {
    case Platform::ProgressionStatus::Start:
        return start;
    case Platform::ProgressionStatus::Complete:
        return complete;
    default:
        return other;
    }
}

/// The thresholds above the mark that the total has reached.
template <class Total>
std::vector<int> NewBuckets(const std::vector<int>& thresholds, int mark, Total total) {
    std::vector<int> buckets;
    // One jump can pass several thresholds: with 100, 500 and 1000, a mark of 100 and a total of
    // 1200 give 500 and 1000. A total equal to a threshold reaches it. The copy keeps the list's
    // order, so in an ascending list the last one is the highest, which the callers save as the
    // new mark.
    std::ranges::copy_if(thresholds, std::back_inserter(buckets),
                         [=](int threshold) { return threshold > mark && static_cast<Total>(threshold) <= total; });
    return buckets;
}

} // namespace

void AnalyticsWrapper::Construct(Saves::LocationSave& locationSave, Saves::TimeSave& timeSave,
                                 Saves::AnalyticsSave& analyticsSave, Game::AppLifecycleHandler& lifecycleHandler,
                                 Economy::CurrencyModel& currencyModel, Platform::IProductAnalytics& product,
                                 Platform::IGameAnalytics& game, Platform::IAttribution& attribution,
                                 Platform::IAdSdk& adSdk, Platform::TermStore& terms) {
    _locationSave = &locationSave;
    _timeSave = &timeSave;
    _analyticsSave = &analyticsSave;
    _lifecycleHandler = lifecycleHandler;
    _currencyModel = &currencyModel;
    _product = &product;
    _game = &game;
    _attribution = &attribution;
    _adSdk = &adSdk;
    _terms = &terms;
}

template <class Report>
void AnalyticsWrapper::IfStarted(Report report) {
    // The start check runs inside Guard, so an exception from it is caught as well.
    Guard([&] {
        if (_game->IsStarted()) {
            report();
        }
    });
}

void AnalyticsWrapper::Complete(const std::vector<std::string>& levels) {
    _game->LogProgression(ProgressionStatus::Complete, levels);
}

void AnalyticsWrapper::ReportAd(std::optional<AdAction> action, std::string_view event, AdType adType,
                                std::string_view placement, std::optional<std::string_view> reason) {
    Guard([&] {
        const std::string place = NotePlacement(placement);
        // Only the game-analytics half depends on the action and the start; the product event
        // below goes out in either case, and it alone carries the reason.
        if (action && _game->IsStarted()) {
            _game->LogAd(*action, adType, _adSdk->Name(), place);
        }
        std::vector<AnalyticsParameter> parameters{{"ad_type", ToString(adType)}, {"placement", place}};
        if (reason) {
            parameters.push_back({"reason", std::string(*reason)});
        }
        _product->LogEvent(event, parameters);
    });
}

void AnalyticsWrapper::AdStarted(AdType adType, std::string_view placement) {
    ReportAd(AdAction::Request, "ad_started", adType, placement);
}

void AnalyticsWrapper::AdDisplayed(AdType adType, std::string_view placement) {
    ReportAd(AdAction::Show, "ad_displayed", adType, placement);
}

void AnalyticsWrapper::AdFinished(AdType adType, std::string_view placement) {
    // A finished interstitial has no action for game analytics, so only product analytics hears of
    // it.
    const auto action = adType == AdType::RewardedVideo ? std::optional(AdAction::RewardReceived) : std::nullopt;
    ReportAd(action, "ad_finished", adType, placement);
}

void AnalyticsWrapper::AdFailed(AdType adType, std::string_view placement, std::string_view reason) {
    // Failed loads and failed displays share FailedShow; the reason in the product event tells
    // them apart.
    ReportAd(AdAction::FailedShow, "ad_failed", adType, placement, reason);
}

// Goes to product analytics alone. AdService gives attribution the same revenue itself, so sending
// it there from here would count it twice.
void AnalyticsWrapper::AdRevenuePaid(AdType adType, std::string_view placement, std::string_view network,
                                     std::string_view currencyCode, double revenue) {
    Guard([&] {
        _product->LogEvent("ad_impression", {{"ad_platform", std::string(_adSdk->Name())},
                                             {"ad_source", std::string(network)},
                                             {"ad_format", ToString(adType)},
                                             {"ad_unit_name", NotePlacement(placement)},
                                             {"currency", std::string(currencyCode)},
                                             {"value", revenue}});
    });
}

void AnalyticsWrapper::GameplayStarted(const ShipModel& shipModel) {
    IfStarted([&] {
        _game->LogProgression(ProgressionStatus::Start, {"GameplayStarted", ClassOf(shipModel), LocationString()});
        _product->LogEvent("gameplay_started", {{"ship_type", ClassOf(shipModel)}, LocationParameter()});
        TrackPlaytimeStats();
    });
}

void AnalyticsWrapper::PortEntered() {
    // The visit is reported before the thresholds. An exception in the first part leaves them to a
    // later check, as the saved marks have not moved.
    IfStarted([&] {
        Complete({"PortEntered", "none", LocationString()});
        _product->LogEvent("port_entered", {LocationParameter()});
        TrackCurrencyStats();
        TrackPlaytimeStats();
    });
}

void AnalyticsWrapper::BlackMarketLootSold() {
    IfStarted([&] {
        Complete({"BlackMarketLootSold", "none", LocationString()});
        _product->LogEvent("black_market_loot_sold", {LocationParameter()});
        TrackCurrencyStats();
    });
}

void AnalyticsWrapper::TrackTutorialStep(ProgressionStatus status, Saves::TutorialType type, int index) {
    IfStarted([&] {
        const std::string tutorial = ToString(type);
        const std::string step = to_string(index);
        _game->LogProgression(status, {"TutorialStep", tutorial, step});
        _product->LogEvent(ByStatus(status, "tutorial_step_start", "tutorial_step_complete", "tutorial_step"),
                           {{"tutorial_type", tutorial}, {"step", step}});
        if (status == ProgressionStatus::Complete) {
            // Sent for each completed step, with its index, not once at the end of a tutorial.
            _attribution->LogTutorialCompleted(tutorial, step);
        }
    });
}

void AnalyticsWrapper::TrackQuestProgression(ProgressionStatus status, const std::string& questlineId,
                                             const std::string& questType) {
    IfStarted([&] {
        _game->LogProgression(status, {"Quest", questlineId, questType});
        _product->LogEvent(ByStatus(status, "quest_start", "quest_complete", "quest_event"),
                           {{"questline_id", questlineId}, {"quest_type", questType}});
    });
}

void AnalyticsWrapper::WeaponBought(const CannonModel& weaponModel) {
    IfStarted([&] {
        Complete({"WeaponBought", TypeOf(weaponModel), LocationString()});
        _product->LogEvent("weapon_bought", {{"weaponType", TypeOf(weaponModel)}, LocationParameter()});
    });
}

void AnalyticsWrapper::ShipBought(const ShipModel& shipModel) {
    IfStarted([&] {
        Complete({"ShipBought", ClassOf(shipModel), LocationString()});
        _product->LogEvent("ship_bought", {{"ship_type", ClassOf(shipModel)}, LocationParameter()});
    });
}

void AnalyticsWrapper::ShipUpgradeBought(const ShipModel& shipModel,
                                         const StatsSystem::Data::StatUpgradeConfig& upgrade, int level) {
    IfStarted([&] {
        // The title is translated to English whatever language the player uses, so that an upgrade
        // keeps one name in the reports; a title "Hull" at level 3 gives "Hull_3".
        const std::string titleAndLevel = fmt::format("{}_{}", _terms->Translate(upgrade.title, "English"), level);
        Complete({"ShipUpgraded", ClassOf(shipModel), titleAndLevel});
        _product->LogEvent("ship_upgraded", {{"ship_type", ClassOf(shipModel)}, {"upgrade", titleAndLevel}});
    });
}

void AnalyticsWrapper::WeaponUpgradeBought(const CannonModel& weaponModel, int level) {
    IfStarted([&] {
        Complete({"WeaponUpgraded", TypeOf(weaponModel), to_string(level)});
        // The level goes out as text here, while the exchange reports below send their amounts as
        // numbers.
        _product->LogEvent("weapon_upgraded", {{"weapon_type", TypeOf(weaponModel)}, {"level", to_string(level)}});
    });
}

void AnalyticsWrapper::WeaponEvolved(const CannonModel& fromWeapon, const CannonModel& toWeapon) {
    IfStarted([&] {
        Complete({"WeaponEvolved", fromWeapon.id, toWeapon.id});
        _product->LogEvent("weapon_evolved", {{"from", fromWeapon.id}, {"to", toWeapon.id}});
    });
}

void AnalyticsWrapper::ExchangePurchased(int coinsAmount, int gemsPrice) {
    IfStarted([&] {
        Complete({"ExchangePurchased", to_string(coinsAmount), to_string(gemsPrice)});
        _product->LogEvent("exchange_purchased",
                           {{"coins_amount", int64_t{coinsAmount}}, {"gems_price", int64_t{gemsPrice}}});
        TrackCurrencyStats();
    });
}

void AnalyticsWrapper::ResourceGemsExchangePurchased(const std::string& resourceKey, int resourceAmount,
                                                     int gemsPrice) {
    IfStarted([&] {
        // Game analytics gets the key and the price; the amount appears only in the product event.
        Complete({"ResourceGemsExchangePurchased", resourceKey, to_string(gemsPrice)});
        _product->LogEvent("resource_gems_exchange_purchased", {{"resource_key", resourceKey},
                                                                {"resource_amount", int64_t{resourceAmount}},
                                                                {"gems_price", int64_t{gemsPrice}}});
        TrackCurrencyStats();
    });
}

// Uses Guard, not IfStarted, so the product event goes out even when game analytics was never
// started.
void AnalyticsWrapper::AccountDeleted() {
    Guard([&] {
        _product->LogEvent("account_deleted");
        if (_game->IsStarted()) {
            Complete({"AccountDeleted"});
        }
    });
}

// Has neither a guard nor a start check of its own, so it belongs inside a caller's IfStarted. The
// total is the saved play time plus the running session: 3500 saved and 200 now make 3700, so with
// thresholds of 1800 and 3600 and a mark of 1800, 3600 is reported and becomes the mark.
void AnalyticsWrapper::TrackPlaytimeStats() {
    const int64_t total = _timeSave->TotalPlaytimeSeconds() + _lifecycleHandler->GetCurrentSessionSeconds();
    const std::vector<int> buckets = NewBuckets(playtimeProgression, _analyticsSave->LastPlaytimeBucket(), total);
    for (const int bucket : buckets) {
        Complete({"PlaytimeProgression", to_string(bucket)});
        _attribution->LogEvent("PlaytimeProgression", {{"PlaytimeBucket", to_string(bucket)}});
        _product->LogEvent("playtime_progression", {{"playtime_bucket", int64_t{bucket}}});
    }
    // The mark is saved after the whole loop: an exception on the way keeps the old one, and the
    // next check sends those thresholds again. With nothing new it must stay as it is, since
    // back() on an empty vector is undefined.
    if (!buckets.empty()) {
        _analyticsSave->SetLastPlaytimeBucket(buckets.back());
    }
}

// Works like TrackPlaytimeStats, with a mark of its own. The location sent is the current one at
// the time of the check, which need not be where the coins were earned.
void AnalyticsWrapper::TrackCurrencyStats() {
    const std::vector<int> buckets =
        NewBuckets(coinsProgression, _analyticsSave->LastCoinsBucket(), _currencyModel->GetTotalCoins());
    for (const int bucket : buckets) {
        Complete({"CoinsProgression", to_string(bucket), LocationString()});
        _attribution->LogEvent("CoinsProgression", {{"CoinsBucket", to_string(bucket)}});
        _product->LogEvent("coins_progression", {{"coins_bucket", int64_t{bucket}}, LocationParameter()});
    }
    if (!buckets.empty()) {
        _analyticsSave->SetLastCoinsBucket(buckets.back());
    }
}

int AnalyticsWrapper::LocationId() const {
    return _locationSave->CurrentLocationId();
}

// Game analytics takes its levels as text, so location 3 becomes "Location_3"; LocationParameter
// sends the bare number to product analytics.
std::string AnalyticsWrapper::LocationString() const {
    return fmt::format("Location_{}", LocationId());
}

AnalyticsParameter AnalyticsWrapper::LocationParameter() const {
    return {"location", int64_t{LocationId()}};
}

} // namespace Analytics
