/*
 * Runs two ad cycles over one SDK: each ad type is loaded, shown, reported and loaded again, with
 * the SDK's events moving it from step to step. OnAdSdkInitialized subscribes the handlers and
 * starts the first loads; after that a close or a display failure loads the next ad at once, and a
 * failed load is tried again after a growing delay. A rewarded ad also carries an open request,
 * which EndRequest closes through one of its callbacks. The two cycles share _lastAdTime, so a
 * finished ad of either type holds back interstitials.
 */
#include "Scripts/Ads/AdService.h"

#include "Platform/Analytics/IAttribution.h"
#include "Platform/PlatformSettings.h"
#include "Scripts/Analytics/AnalyticsWrapper.h"
#include "Scripts/Analytics/RevenueConversionService.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Game/CoroutineRunner.h"
#include "Scripts/Saves/RewardCooldownsSave.h"
#include "Scripts/Services/Cloud/RemoteConfigKeys.h"
#include "Scripts/Services/Cloud/RemoteConfigService.h"
#include "Scripts/Services/Scene/ISceneLoader.h"

namespace Corvane::Ads {

using namespace Engine;
using namespace Services::Cloud;
using Platform::AdType;

namespace {

constexpr double LateRewardSeconds = 0.1; // A reward may be reported just after its ad has closed.
constexpr int MaxRetryDoublings = 6;
constexpr std::string_view NoPlacement;

/// Counts a failure, and answers the seconds until the next try: 2, 4, 8... 64.
double CountFailure(int& attempts) {
    // The count goes up before the shift, so the first failure gives 1 << 1 = 2. It keeps growing
    // past the cap, but the seventh failure still waits 64 seconds; a successful load sets it back
    // to zero.
    return 1 << std::min(++attempts, MaxRetryDoublings);
}

} // namespace

AdService::AdService(const Data::AdsConfig& config, Economy::CurrencyModel& currencyModel,
                     Saves::RewardCooldownsSave& cooldownsSave, Analytics::RevenueConversionService& revenueConversion,
                     Services::Scene::ISceneLoader& sceneLoader, Game::CoroutineRunner& coroutineRunner,
                     Analytics::AnalyticsWrapper& analytics, Platform::IAdSdk& sdk,
                     Platform::IGameAnalytics& gameAnalytics, Platform::IAttribution& attribution,
                     const Platform::PlatformSettings& settings)
    : _config(&config),
      _currencyModel(&currencyModel),
      _cooldownsSave(&cooldownsSave),
      _revenueConversion(&revenueConversion),
      _sceneLoader(&sceneLoader),
      _coroutineRunner(coroutineRunner),
      _analytics(&analytics),
      _sdk(&sdk),
      _gameAnalytics(&gameAnalytics),
      _attribution(&attribution),
      _settings(&settings) {}

void AdService::OnAdSdkInitialized() {
    _gameAnalytics->SubscribeToImpressions(*_sdk);
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

// A key for which the service gives no value falls back to the config asset, not to the value of
// an earlier call.
void AdService::ApplyRemoteConfig(const RemoteConfigService& service) {
    _enableInterstitials =
        service.TryGetBool(RemoteConfigKeys::EnableInterstitials).value_or(_config->enableInterstitials);
    _interstitialDelay = service.TryGetFloat(RemoteConfigKeys::InterstitialDelay).value_or(_config->interstitialDelay);
    _showAdsCoinsThreshold =
        service.TryGetInt(RemoteConfigKeys::InterstitialCoinsThreshold).value_or(_config->showAdsCoinsThreshold);
}

bool AdService::IsFSReady() const {
    return _sdk->IsReady(AdType::Interstitial, _settings->interstitialAdUnit);
}

bool AdService::TryShowFS() {
    if (!_enableInterstitials) {
        return false;
    }
    Log::Info("Trying to show FS");
    // Strictly more: with a threshold of 1000, a total of 1000 shows nothing and 1001 may.
    const bool hasEarnedEnough = _currencyModel->GetTotalCoins() > static_cast<float>(_showAdsCoinsThreshold);
    // _lastAdTime is the end of the pause, not the time of the last ad. It starts at 0, so no
    // pause holds back the first interstitial.
    if (!hasEarnedEnough || Time::GameTime() < _lastAdTime || !IsFSReady()) {
        return false;
    }
    _analytics->AdStarted(AdType::Interstitial, NoPlacement);
    _sdk->Show(AdType::Interstitial, _settings->interstitialAdUnit, std::string(NoPlacement));
    return true;
}

// The handlers go in before the first load is asked for, so that its result cannot be missed.
void AdService::InitializeInterstitialAds() {
    Platform::AdEvents& events = _sdk->Events(AdType::Interstitial);
    events.OnLoaded.Add(this, [this] { _retryAttemptFS = 0; });
    events.OnLoadFailed.Add(this, &AdService::HandleInterstitialLoadFailed);
    events.OnDisplayed.Add(this, &AdService::HandleInterstitialDisplayed);
    events.OnHidden.Add(this, &AdService::HandleInterstitialHidden);
    events.OnDisplayFailed.Add(this, &AdService::HandleInterstitialDisplayFailed);
    events.OnRevenuePaid.Add(this, &AdService::OnAdRevenuePaidEvent);
    LoadInterstitial();
}

Task<> AdService::LoadInterstitial(double delay) {
    Log::Info(fmt::format("Trying to load FS {}", _retryAttemptFS));
    if (delay > 0.0) {
        co_await RealSeconds(delay);
    }
    _sdk->Load(AdType::Interstitial, _settings->interstitialAdUnit);
}

void AdService::HandleInterstitialLoadFailed(const Platform::AdError& error) {
    Log::Info(
        fmt::format("Interstitial load failed {}     retryAttempt: {}    placement: {}   err: {}    errorInfo: {}",
                    error.loadFailureInfo, _retryAttemptFS, error.unitId, error.message, error.Description()));
    _analytics->AdFailed(AdType::Interstitial, NoPlacement, "load_failed");
    LoadInterstitial(CountFailure(_retryAttemptFS));
}

void AdService::HandleInterstitialDisplayed(const Platform::AdInfo& info) {
    Log::Info("Ad displayed: " + info.unitId);
    _analytics->AdDisplayed(AdType::Interstitial, NoPlacement);
}

void AdService::HandleInterstitialHidden() {
    _analytics->AdFinished(AdType::Interstitial, NoPlacement);
    // The pause counts from the closing of the ad: closed at 300 with a delay of 120, the next may
    // show from 420 on.
    _lastAdTime = Time::GameTime() + _interstitialDelay;
    LoadInterstitial();
}

void AdService::HandleInterstitialDisplayFailed() {
    _analytics->AdFailed(AdType::Interstitial, NoPlacement, "display_failed");
    LoadInterstitial();
    _sceneLoader->LoadSilent("Port");
}

bool AdService::IsRVReady() const {
    return _sdk->IsReady(AdType::RewardedVideo, _settings->rewardedAdUnit);
}

bool AdService::CanShowRV(RewardType type) const {
    return !_cooldownsSave->IsOnCooldown(type, _config->cooldowns.At(type)) && IsRVReady();
}

void AdService::SetCooldown(RewardType type) {
    _cooldownsSave->SetCooldown(type);
}

void AdService::RemoveCooldown(RewardType type) {
    _cooldownsSave->RemoveCooldown(type);
}

void AdService::TryShowRV(RewardType type, Callback<> onSuccess, Callback<> onFail) {
    if (_request || !CanShowRV(type)) {
        onFail();
        return;
    }
    // The request is stored before Show, so an event raised during that call already finds it. Its
    // number tells it apart from later requests when HiddenAdDelayRoutine wakes.
    _request = RewardRequest{++_requestCount, std::move(onSuccess), std::move(onFail)};
    // This outlives the request, because events that come after it has ended still report under
    // this reward.
    _reward = type;
    _analytics->AdStarted(AdType::RewardedVideo, EnumName(type));
    _sdk->Show(AdType::RewardedVideo, _settings->rewardedAdUnit, ToString(type));
}

void AdService::InitializeRewardedAds() {
    Platform::AdEvents& events = _sdk->Events(AdType::RewardedVideo);
    events.OnLoaded.Add(this, [this] { _retryAttemptRV = 0; });
    events.OnLoadFailed.Add(this, &AdService::HandleRewardedLoadFailed);
    events.OnDisplayed.Add(this, [this] { _analytics->AdDisplayed(AdType::RewardedVideo, EnumName(_reward)); });
    events.OnRevenuePaid.Add(this, &AdService::OnAdRevenuePaidEvent);
    events.OnHidden.Add(this, &AdService::HandleRewardedHidden);
    events.OnDisplayFailed.Add(this, &AdService::HandleRewardedDisplayFailed);
    events.OnRewardReceived.Add(this, &AdService::GrantReward);
    LoadRewarded();
}

Task<> AdService::LoadRewarded(double delay) {
    Log::Info(fmt::format("Trying to load RV {}", _retryAttemptRV));
    if (delay > 0.0) {
        co_await RealSeconds(delay);
    }
    _sdk->Load(AdType::RewardedVideo, _settings->rewardedAdUnit);
}

void AdService::HandleRewardedLoadFailed() {
    _analytics->AdFailed(AdType::RewardedVideo, EnumName(_reward), "load_failed");
    LoadRewarded(CountFailure(_retryAttemptRV));
}

// The reward event may come before or after the closing. If it came first, GrantReward has already
// ended the request and nothing is left to wait for; otherwise the request gets a short grace
// before it counts as failed.
void AdService::HandleRewardedHidden() {
    LoadRewarded();
    if (_request) {
        _coroutineRunner->StartManagedCoroutine(HiddenAdDelayRoutine(_request->number));
    }
}

Routine AdService::HiddenAdDelayRoutine(int requestNumber) {
    co_await RealSeconds(LateRewardSeconds);
    // Request 4 may have ended during the wait and its callback opened request 5; the number keeps
    // this routine from failing the new one.
    if (_request && _request->number == requestNumber) {
        EndRequest(false);
    }
}

// The failure is reported and the next load started before EndRequest, whose callback may call
// TryShowRV and so change _reward.
void AdService::HandleRewardedDisplayFailed() {
    _analytics->AdFailed(AdType::RewardedVideo, EnumName(_reward), "display_failed");
    LoadRewarded();
    EndRequest(false);
}

void AdService::GrantReward() {
    _analytics->AdFinished(AdType::RewardedVideo, EnumName(_reward));
    _lastAdTime = Time::GameTime() + _config->interstitalRewardedDelay;
    SetCooldown(_reward);
    // This comes last, because onSuccess may start another rewarded ad and overwrite _reward,
    // which the lines above still need.
    EndRequest(true);
}

// A call with no open request does nothing, so a late routine or event cannot run a second
// callback.
void AdService::EndRequest(bool isRewarded) {
    // The callback may ask for the next ad, so this request must be gone before it runs.
    if (const std::optional<RewardRequest> request = std::exchange(_request, std::nullopt)) {
        (isRewarded ? request->onSuccess : request->onFail)();
    }
}

// Serves both ad types, so the type comes from the unit id: whatever is not the rewarded unit
// counts as an interstitial. An exception from attribution is logged on the way, so that the
// analytics report at the end still goes out.
void AdService::OnAdRevenuePaidEvent(const Platform::AdInfo& info) {
    Log::Info(fmt::format("Ad revenue paid: {}", info.revenue));
    _revenueConversion->TrackRevenue(info.revenue, "USD");
    try {
        _attribution->LogAdRevenue(info.networkName, "USD", info.revenue);
    } catch (...) {
        Log::Exception("AdService");
    }
    const AdType type = info.unitId == _settings->rewardedAdUnit ? AdType::RewardedVideo : AdType::Interstitial;
    _analytics->AdRevenuePaid(type, info.placement, info.networkName, "USD", info.revenue);
}

} // namespace Corvane::Ads
