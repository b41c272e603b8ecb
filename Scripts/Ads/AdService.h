#pragma once

#include "Engine/Scene/Task.h"
#include "Platform/Ads/IAdSdk.h"
#include "Scripts/Ads/Data/AdsConfig.h"
#include "Scripts/Services/Cloud/IRemoteConfigReceiver.h"

namespace Analytics {
class AnalyticsWrapper;
class RevenueConversionService;
} // namespace Analytics

namespace Corvane::Economy {
class CurrencyModel;
}

namespace Corvane::Game {
class CoroutineRunner;
}

namespace Corvane::Saves {
class RewardCooldownsSave;
}

namespace Corvane::Services::Scene {
class ISceneLoader;
}

namespace Platform {
class IAttribution;
class IGameAnalytics;
struct PlatformSettings;
} // namespace Platform

namespace Corvane::Ads {

/// The game's only door to ads. It keeps one interstitial ("FS") and one rewarded ad ("RV") loaded, decides when each
/// may be shown, and reports what becomes of them.
class AdService final : public Engine::Object, public Services::Cloud::IRemoteConfigReceiver {
public:
    AdService(const Data::AdsConfig& config, Economy::CurrencyModel& currencyModel,
              Saves::RewardCooldownsSave& cooldownsSave, Analytics::RevenueConversionService& revenueConversion,
              Services::Scene::ISceneLoader& sceneLoader, Game::CoroutineRunner& coroutineRunner,
              Analytics::AnalyticsWrapper& analytics, Platform::IAdSdk& sdk, Platform::IGameAnalytics& gameAnalytics,
              Platform::IAttribution& attribution, const Platform::PlatformSettings& settings);

    /// Until start-up calls this, no ad is ever ready.
    void OnAdSdkInitialized();
    /// Until this has run, interstitials are off.
    void ApplyRemoteConfig(const Services::Cloud::RemoteConfigService& service) override;

    /// Shows an interstitial if the rules allow one. One that then fails to display sends the player to port.
    bool TryShowFS();
    bool IsFSReady() const;

    /// Ends in exactly one of the two callbacks; in onFail at once when the reward is on cooldown, no ad is ready, or
    /// another request is still open.
    void TryShowRV(RewardType type, Engine::Callback<> onSuccess, Engine::Callback<> onFail = nullptr);
    bool CanShowRV(RewardType type) const;
    bool IsRVReady() const;
    void SetCooldown(RewardType type);
    void RemoveCooldown(RewardType type);

    const Data::AdsConfig& Config() const { return *_config; }
    bool EnableInterstitials() const { return _enableInterstitials; }
    float InterstitialDelay() const { return _interstitialDelay; }
    int ShowAdsCoinsThreshold() const { return _showAdsCoinsThreshold; }

private:
    struct RewardRequest {
        int number;
        Engine::Callback<> onSuccess;
        Engine::Callback<> onFail;
    };

    void InitializeInterstitialAds();
    Engine::Task<> LoadInterstitial(double delay = 0.0);
    void HandleInterstitialLoadFailed(const Platform::AdError& error);
    void HandleInterstitialDisplayed(const Platform::AdInfo& info);
    void HandleInterstitialHidden();
    void HandleInterstitialDisplayFailed();

    void InitializeRewardedAds();
    Engine::Task<> LoadRewarded(double delay = 0.0);
    void HandleRewardedLoadFailed();
    void HandleRewardedHidden();
    void HandleRewardedDisplayFailed();
    Engine::Routine HiddenAdDelayRoutine(int requestNumber);
    void GrantReward();
    void EndRequest(bool isRewarded);

    void OnAdRevenuePaidEvent(const Platform::AdInfo& info);

    const Data::AdsConfig* _config;
    Economy::CurrencyModel* _currencyModel;
    Saves::RewardCooldownsSave* _cooldownsSave;
    Analytics::RevenueConversionService* _revenueConversion;
    Services::Scene::ISceneLoader* _sceneLoader;
    Engine::Ref<Game::CoroutineRunner> _coroutineRunner;
    Analytics::AnalyticsWrapper* _analytics;
    Platform::IAdSdk* _sdk;
    Platform::IGameAnalytics* _gameAnalytics;
    Platform::IAttribution* _attribution;
    const Platform::PlatformSettings* _settings;

    int _retryAttemptFS = 0; ///< Failed loads in a row.
    int _retryAttemptRV = 0;
    RewardType _reward = RewardType::X2BlackMarket; ///< Of the latest rewarded ad.
    float _lastAdTime = 0.0f;                       ///< No interstitial before this game time.
    bool _enableInterstitials = false;
    float _interstitialDelay = 0.0f;
    int _showAdsCoinsThreshold = 0;
    std::optional<RewardRequest> _request;
    int _requestCount = 0;
};

} // namespace Corvane::Ads
