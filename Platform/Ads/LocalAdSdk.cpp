/*
 * Plays the part of an ad network with a single card that both ad types share. Load fills the slot
 * of its type once the service answers, Show empties it and opens the card a frame later, and
 * Close ends the card. Loads fail until initialization has succeeded.
 */
#include "Platform/Ads/LocalAdSdk.h"

#include "Engine/Scene/Time.h"
#include "Platform/ServiceConditions.h"

namespace Platform {

using namespace Engine;

namespace {

/// A house ad earns nothing. It reports a nominal sum in US dollars, so that what counts revenue has some to count.
constexpr double InterstitialRevenue = 0.004;
constexpr double RewardedRevenue = 0.012;

} // namespace

// An empty slot equals no unit, so this holds only for the unit last loaded and not yet shown.
bool LocalAdSdk::IsReady(AdType type, std::string_view unitId) const {
    return _slots.at(static_cast<size_t>(type)).loadedUnit == unitId;
}

void LocalAdSdk::Show(AdType type, std::string unitId, std::string placement) {
    const bool wasReady = IsReady(type, unitId);
    if (wasReady) {
        // The ad is spent here and not at display, so a second Show before the next frame finds
        // nothing, and a failed display does not give it back.
        SlotOf(type).loadedUnit.reset();
    }
    const double revenue = type == AdType::RewardedVideo ? RewardedRevenue : InterstitialRevenue;
    DisplayAsync(type, {std::move(unitId), std::move(placement), std::string(Name()), revenue}, wasReady);
}

double LocalAdSdk::SecondsLeft() const {
    return _card ? std::max(_card->countdownEnd - Time::RealTime(), 0.0) : 0.0;
}

void LocalAdSdk::Click() {
    // A copy, since a handler may close the card while the event is being raised.
    if (const std::optional<Card> card = _card) {
        Events(card->type).OnClicked.Raise(card->info);
    }
}

void LocalAdSdk::Close() {
    // Must come before the card is taken, because without one SecondsLeft returns 0. A rewarded
    // card opened at 100 runs to 105: closed at 103, it is hidden without a reward.
    const bool wasWatched = SecondsLeft() <= 0.0;
    if (const std::optional<Card> card = std::exchange(_card, std::nullopt)) {
        OnCardClosed.Raise();
        if (card->type == AdType::RewardedVideo && wasWatched) {
            Events(card->type).OnRewardReceived.Raise(card->info);
        }
        Events(card->type).OnHidden.Raise(card->info);
    }
}

Task<> LocalAdSdk::InitializeAsync() {
    // It needs no network to start; only a stalled or failing one never reports.
    const bool isReached = co_await _conditions->TryReachAsync(Service::Ads);
    if (isReached || _conditions->Of(Service::Ads) == Condition::Offline) {
        _isInitialized = true;
        OnInitialized.Raise();
    }
}

Task<> LocalAdSdk::LoadAsync(AdType type, std::string unitId) {
    const bool isReached = co_await _conditions->TryReachAsync(Service::Ads);
    // A failed load leaves an ad that was loaded earlier in its slot.
    if (!isReached || !_isInitialized) {
        Events(type).OnLoadFailed.Raise(
            {unitId, "No ad could be loaded", _isInitialized ? "no answer" : "not initialised"});
        co_return;
    }
    SlotOf(type).loadedUnit = unitId;
    Events(type).OnLoaded.Raise({.unitId = unitId, .networkName = std::string(Name())});
}

Task<> LocalAdSdk::DisplayAsync(AdType type, AdInfo info, bool wasReady) {
    co_await NextFrame();
    // Checked after the wait, as another Show may have opened the card in the meantime.
    if (!wasReady || _card || _conditions->Of(Service::Ads) == Condition::Failing) {
        Events(type).OnDisplayFailed.Raise(
            {info.unitId, "The ad could not be displayed", wasReady ? "screen unavailable" : "not loaded"});
        co_return;
    }
    _card = {type, info, Time::RealTime() + (type == AdType::RewardedVideo ? RewardedSeconds : InterstitialSeconds)};
    Events(type).OnDisplayed.Raise(info);
    Events(type).OnRevenuePaid.Raise(info);
    OnCardOpened.Raise(type);
}

} // namespace Platform
