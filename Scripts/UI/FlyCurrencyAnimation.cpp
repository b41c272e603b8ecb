/*
 * Turns an amount into coins that set out one after another. Play and PlayUnscaled fill a Flight,
 * and Launch gives it to the Fly routine, which splits the amount, spawns the coins and waits
 * until HandleArrival has counted them all in. The routine and the coins' callbacks share the
 * Flight, so it lives until the last of them lets go.
 */
#include "Scripts/UI/FlyCurrencyAnimation.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/UI/FlyCoin.h"

namespace Corvane::UI {

using namespace Engine;

namespace {

struct Split {
    int coins;
    int valuePerCoin;
};

// Rounds up without adding the two numbers, which could overflow: 21 by 20 gives 20 / 20 + 1 = 2.
// The amount must be at least 1, as 0 by 2 would give 1.
int DivideRoundingUp(int amount, int divisor) {
    return (amount - 1) / divisor + 1;
}

Split SplitIntoCoins(int amount, int maxCoins, std::optional<int> forcedCoins) {
    if (forcedCoins) {
        // Never more coins than points: 5 forced coins for an amount of 3 become 3 coins of 1. An
        // amount of 10 on 4 coins gives 4 of 3, which add up to 12.
        const int coins = std::min(*forcedCoins, amount);
        return coins > 0 ? Split{coins, DivideRoundingUp(amount, coins)} : Split{0, amount};
    }
    const int valuePerCoin = DivideRoundingUp(amount, maxCoins);
    // Counted again from the rounded value, so there may be fewer coins than allowed: 45 with a
    // limit of 20 gives a value of 3 and 15 coins.
    return {DivideRoundingUp(amount, valuePerCoin), valuePerCoin};
}

} // namespace

// Play and PlayUnscaled fill the fields by position, so the order down to isUnscaled must match
// their lists. Fly sets the last two.
struct FlyCurrencyAnimation::Flight {
    int amount;
    float duration;
    Vector3 from;
    Vector3 to;
    Sprite sprite;
    Callback<int> onCoinArrived;
    Callback<> onCompleted;
    FlightOptions options;
    bool isUnscaled;

    int valuePerCoin = 0;
    int coinsToLand = 0;
};

void FlyCurrencyAnimation::Construct(Sounds::AudioManager* audioManager) {
    _audioManager = audioManager;
}

void FlyCurrencyAnimation::Play(int totalAmount, float totalDuration, Vector3 fromPosition, Vector3 toPosition,
                                Sprite sprite, const Callback<int>& onCoinArrived, const Callback<>& onCompleted,
                                const FlightOptions& options) {
    Launch({totalAmount, totalDuration, fromPosition, toPosition, std::move(sprite), onCoinArrived, onCompleted,
            options, /*isUnscaled=*/false});
}

void FlyCurrencyAnimation::PlayUnscaled(int totalAmount, float totalDuration, Vector3 fromPosition, Vector3 toPosition,
                                        Sprite sprite, const Callback<int>& onCoinArrived,
                                        const Callback<>& onCompleted, const FlightOptions& options) {
    Launch({totalAmount, totalDuration, fromPosition, toPosition, std::move(sprite), onCoinArrived, onCompleted,
            options, /*isUnscaled=*/true});
}

void FlyCurrencyAnimation::Pause() {
    _isPaused = true;
    // Works by the id that the coins' tweens share, so it also stops coins of unscaled flights.
    // The flag holds back the spawning and completion of scaled flights.
    Tweens::Pause(FlyCoin::TweenId);
}

void FlyCurrencyAnimation::Resume() {
    _isPaused = false;
    Tweens::Resume(FlyCoin::TweenId);
}

void FlyCurrencyAnimation::Launch(Flight flight) {
    // Nothing to fly still completes, but without an arrival. This also keeps amounts below 1 away
    // from the division.
    if (flight.amount < 1) {
        flight.onCompleted();
        return;
    }
    StartRoutine(Fly(std::make_shared<Flight>(std::move(flight))));
}

Routine FlyCurrencyAnimation::Fly(std::shared_ptr<Flight> flight) {
    const Split split = SplitIntoCoins(flight->amount, maxVisualCoins, flight->options.forceVisualCoinsCount);
    flight->valuePerCoin = split.valuePerCoin;
    flight->coinsToLand = split.coins;
    if (split.coins == 0) {
        flight->onCoinArrived(flight->amount);
    }

    const auto mayGoOn = [&] { return flight->isUnscaled || !_isPaused; };
    // The last coin should leave one flight time before the end: 20 coins in 2.3 seconds, with 0.4
    // for the flight, set out 0.1 seconds apart. A single coin divides by 1, and a duration
    // shorter than a flight gives no spacing.
    const float spacing =
        std::max(0.0f, flight->duration - flyDuration) / static_cast<float>(std::max(1, split.coins - 1));
    for (int coin = 0; coin < split.coins; ++coin) {
        if (coin > 0) {
            co_await Delay(spacing, flight->isUnscaled);
        }
        co_await Until(mayGoOn);
        SpawnCoin(flight);
    }
    // Waits for real landings, not for computed time. With no coins it passes at once, unless a
    // pause holds a scaled flight.
    co_await Until([&] { return flight->coinsToLand <= 0 && mayGoOn(); });
    co_await Delay(completionDelay, flight->isUnscaled);
    flight->onCompleted();
}

Routine FlyCurrencyAnimation::Delay(float seconds, bool isUnscaled) {
    if (isUnscaled) {
        co_await RealSeconds(seconds);
    } else {
        co_await Seconds(seconds);
    }
}

void FlyCurrencyAnimation::SpawnCoin(const std::shared_ptr<Flight>& flight) {
    const FlightOptions& options = flight->options;
    const Ref<FlyCoin> coin = uiPool->GetFromPool<FlyCoin>();
    // Must come before Play, which reads the scale of the coin's parent.
    coin->GetTransform().SetParent(options.customParent ? *options.customParent : GetRectTransform(), Keep::LocalPose);
    coin->Play(flight->from, flight->to, flight->sprite, {this, [this, flight] { HandleArrival(*flight); }},
               options.reverseArc);
    options.onCoinSpawned(flight->valuePerCoin);
}

void FlyCurrencyAnimation::HandleArrival(Flight& flight) {
    if (flight.options.currencyType && _audioManager) {
        const bool isGem = flight.options.currencyType == Economy::CurrencyType::Gems;
        _audioManager->PlayFxSound(isGem ? Sounds::SoundFxType::Gem : Sounds::SoundFxType::Coin);
    }
    // Handed over before the count drops, so completion cannot be reported ahead of the last
    // coin's value.
    flight.onCoinArrived(flight.valuePerCoin);
    --flight.coinsToLand;
}

} // namespace Corvane::UI
