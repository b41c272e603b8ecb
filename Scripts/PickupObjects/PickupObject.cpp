/*
 * Runs a pickup from its set-up to its return to the pool. Init arms it and may start a despawn
 * timer; Consume disarms it, stops the timer and hands the movement and the reward to a strategy
 * chosen by currency, whose callback then returns the object. Construct must supply the services
 * before Consume uses them.
 */
#include "Scripts/PickupObjects/PickupObject.h"

#include "Engine/Scene/Transform.h"
#include "Scripts/Holding/HoldCurrencyMapping.h"
#include "Scripts/PickupObjects/Strategies/HoldPickupStrategy.h"
#include "Scripts/PickupObjects/Strategies/InstantPickupStrategy.h"
#include "Scripts/PoolingSystem/MappedPools/PickupsPool.h"
#include "Scripts/Sounds/AudioManager.h"

namespace Corvane::Pickups {

using namespace Engine;
using Economy::CurrencyType;

namespace {

constexpr float SecondsAfloat = 300.0f;

} // namespace

void PickupObject::Construct(UISystem::Screens::ScreenManager& screenManager, Economy::CurrencyModel& currencyModel,
                             Sounds::AudioManager& audioManager) {
    _screenManager = &screenManager;
    _currencyModel = &currencyModel;
    _audioManager = audioManager;
}

void PickupObject::Init(int amount, CurrencyType currency, bool destructable, bool canConsume) {
    SetAmount(amount, currency);
    // Stopped even when no new timer follows: one left by an earlier Init would send the object
    // back too soon.
    _despawnRoutine.Stop();
    if (destructable && currency != CurrencyType::Gems) {
        _despawnRoutine = StartRoutine(DespawnRoutine());
    }
    _canConsume = canConsume;
}

void PickupObject::SetAmount(int newAmount, CurrencyType currency) {
    _amount = newAmount;
    _currency = currency;
}

void PickupObject::Consume(const Transform& receiver, const Callback<>& onRewardGranted) {
    if (!_canConsume) {
        return;
    }
    // Cleared before the strategy runs, so that a second call while the pickup is still jumping
    // neither plays the sound nor grants again.
    _canConsume = false;
    _despawnRoutine.Stop();
    _audioManager->PlayFxSound(Sounds::SoundFxType::Pickup, GetTransform().Position());
    // The caller's callback is captured by value, because a jump ends after this method has
    // returned. It runs before the pickup goes back to the pool.
    const Callback<> onArrived(this, [this, onRewardGranted] {
        onRewardGranted();
        ReturnToPool();
    });
    if (Holding::HoldCurrencyMapping::TryFromPickupCurrency(_currency)) {
        Strategies::HoldPickupStrategy().Consume(*this, receiver, onArrived);
    } else {
        Strategies::InstantPickupStrategy(*_screenManager, *_currencyModel).Consume(*this, receiver, onArrived);
    }
}

void PickupObject::ReturnToPool() {
    _despawnRoutine.Stop();
    pool->ReturnToPool(*this, type);
}

Routine PickupObject::DespawnRoutine() {
    co_await Seconds(SecondsAfloat);
    ReturnToPool();
}

} // namespace Corvane::Pickups
