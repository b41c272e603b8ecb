#pragma once

#include "Engine/Scene/Routine.h"
#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/PickupObjects/PickupType.h"
#include "Scripts/PoolingSystem/PoolableObject.h"

namespace Corvane::Economy {
class CurrencyModel;
}

namespace Sounds {
class AudioManager;
}

namespace PoolingSystem {
class PickupsPool;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Pickups {

/// A barrel, crate, chest or gem that carries an amount of one currency.
class PickupObject : public PoolingSystem::PoolableObject {
public:
    PickupType type = PickupType::Barrel;
    PoolingSystem::PickupsPool* pool = nullptr;

    void Construct(UISystem::Screens::ScreenManager& screenManager, Economy::CurrencyModel& currencyModel,
                   Sounds::AudioManager& audioManager);

    /// A destructable one, unless it is gems, disappears when it is left alone for long. One that cannot be consumed
    /// is moved and returned by whoever spawned it.
    virtual void Init(int amount, Economy::CurrencyType currency, bool destructable, bool canConsume);
    /// Does nothing the second time.
    virtual void Consume(const Engine::Transform& receiver, const Engine::Callback<>& onRewardGranted = {});
    void SetAmount(int newAmount, Economy::CurrencyType currency);
    void ReturnToPool();

    bool CanConsume() const { return _canConsume; }
    int Amount() const { return _amount; }
    Economy::CurrencyType Currency() const { return _currency; }

private:
    Engine::Routine DespawnRoutine();

    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    Economy::CurrencyModel* _currencyModel = nullptr;
    Engine::Ref<Sounds::AudioManager> _audioManager;

    bool _canConsume = false;
    int _amount = 0;
    Economy::CurrencyType _currency = Economy::CurrencyType::Coins;
    Engine::RoutineHandle _despawnRoutine;
};

} // namespace Corvane::Pickups
