/*
 * Offers the game a method for each thing it reports, and hides behind them which service gets
 * what. Callers pass game models and statuses; the private helpers turn them into names, levels
 * and parameters, add the location, and decide whether a report goes out. The object starts as an
 * asset with its two threshold lists, and Construct then links it to the saves and services.
 */
#pragma once

#include "Engine/Core/DataAsset.h"
#include "Platform/Analytics/IGameAnalytics.h"
#include "Scripts/Shops/IExchangePurchaseAnalytics.h"

#include <vector>

namespace Platform {
class IProductAnalytics;
class IAttribution;
class TermStore;
struct AnalyticsParameter;
} // namespace Platform

namespace Corvane::Economy {
class CurrencyModel;
}

namespace Corvane::Game {
class AppLifecycleHandler;
}

namespace Corvane::Saves {
class AnalyticsSave;
class LocationSave;
class TimeSave;
// Declared without its values, so its underlying type is int; the full definition must keep that
// type.
enum class TutorialType;
} // namespace Corvane::Saves

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::Weapon::Data {
class CannonModel;
}

namespace StatsSystem::Data {
class StatUpgradeConfig;
}

namespace Analytics {

/// The one place where the game reports what the player does, to the product, game and attribution services. It also
/// reports each threshold of lifetime coins and play time, once per account. No call ever throws. Apart from ads and
/// the deletion of the account, nothing is sent until the game-analytics service has been started.
class AnalyticsWrapper final : public Engine::DataAsset, public Corvane::Shops::IExchangePurchaseAnalytics {
public:
    using AdType = Platform::AdType;
    using ProgressionStatus = Platform::ProgressionStatus;
    using CannonModel = Corvane::Weapon::Data::CannonModel;
    using ShipModel = Corvane::Ship::Data::ShipModel;

    // The order matters, as the last threshold reached becomes the saved mark: with 500 before 100
    // and a total of 600, the mark would end at 100 and 500 would be sent again at the next check.
    // A threshold added below an account's mark is not sent for that account.
    std::vector<int> coinsProgression;    ///< Ascending.
    // Compared with saved play time plus the running session, under a mark separate from that of
    // the coins.
    std::vector<int> playtimeProgression; ///< Seconds, ascending.

    void Construct(Corvane::Saves::LocationSave& locationSave, Corvane::Saves::TimeSave& timeSave,
                   Corvane::Saves::AnalyticsSave& analyticsSave, Corvane::Game::AppLifecycleHandler& lifecycleHandler,
                   Corvane::Economy::CurrencyModel& currencyModel, Platform::IProductAnalytics& product,
                   Platform::IGameAnalytics& game, Platform::IAttribution& attribution, Platform::IAdSdk& adSdk,
                   Platform::TermStore& terms);

    /// An empty placement is reported as "none".
    void AdStarted(AdType adType, std::string_view placement);
    void AdDisplayed(AdType adType, std::string_view placement);
    void AdFinished(AdType adType, std::string_view placement);
    void AdFailed(AdType adType, std::string_view placement, std::string_view reason);
    void AdRevenuePaid(AdType adType, std::string_view placement, std::string_view network,
                       std::string_view currencyCode, double revenue);

    void GameplayStarted(const ShipModel& shipModel);
    void PortEntered();
    void BlackMarketLootSold();
    void TrackTutorialStep(ProgressionStatus status, Corvane::Saves::TutorialType type, int index);
    void TrackQuestProgression(ProgressionStatus status, const std::string& questlineId, const std::string& questType);

    void WeaponBought(const CannonModel& weaponModel);
    void ShipBought(const ShipModel& shipModel);
    void ShipUpgradeBought(const ShipModel& shipModel, const StatsSystem::Data::StatUpgradeConfig& upgrade, int level);
    void WeaponUpgradeBought(const CannonModel& weaponModel, int level);
    void WeaponEvolved(const CannonModel& fromWeapon, const CannonModel& toWeapon);
    void ExchangePurchased(int coinsAmount, int gemsPrice) override;
    void ResourceGemsExchangePurchased(const std::string& resourceKey, int resourceAmount, int gemsPrice);

    void AccountDeleted();

private:
    // Defined in the .cpp, so only code there can use it.
    template <class Report>
    void IfStarted(Report report);
    // Without an action, game analytics is left out; without a reason, the event has no such
    // parameter.
    void ReportAd(std::optional<Platform::AdAction> action, std::string_view event, AdType adType,
                  std::string_view placement, std::optional<std::string_view> reason = std::nullopt);
    // Takes the name of the report first, then up to two details.
    void Complete(const std::vector<std::string>& levels);
    void TrackPlaytimeStats();
    void TrackCurrencyStats();

    int LocationId() const;
    std::string LocationString() const;
    // The return type is only declared above; code that defines or calls this needs its full
    // definition.
    Platform::AnalyticsParameter LocationParameter() const;

    // These pointers do not own anything: what Construct was given must outlive the last report.
    Corvane::Saves::LocationSave* _locationSave = nullptr;
    Corvane::Saves::TimeSave* _timeSave = nullptr;
    Corvane::Saves::AnalyticsSave* _analyticsSave = nullptr;
    Engine::Ref<Corvane::Game::AppLifecycleHandler> _lifecycleHandler;
    Corvane::Economy::CurrencyModel* _currencyModel = nullptr;
    Platform::IProductAnalytics* _product = nullptr;
    Platform::IGameAnalytics* _game = nullptr;
    Platform::IAttribution* _attribution = nullptr;
    Platform::IAdSdk* _adSdk = nullptr;
    Platform::TermStore* _terms = nullptr;
};

} // namespace Analytics
