#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Vector3.h"
#include "Scripts/Economy/Core/CurrencyType.h"

namespace Corvane::Pickups::Data {
class PickupsMap;
}

namespace PoolingSystem {
class PickupsPool;
}

namespace Corvane::Pickups {

class PickupObject;

/// Turns amounts of currency into pickups on the water.
class PickupSpawner final {
public:
    PickupSpawner(PoolingSystem::PickupsPool& pool, const Data::PickupsMap& pickupsMap)
        : _pool(&pool), _pickupsMap(&pickupsMap) {}

    static Engine::Event<PickupObject&>& OnPickupSpawned();

    /// Scatters the whole amounts around the centre, in as few pickups as their denominations allow.
    void SpawnLoot(const Engine::OrderedMap<Economy::CurrencyType, int>& currencies, Engine::Vector3 center,
                   bool destructable, bool canConsume);
    /// Places one pickup, which may carry less than the total.
    PickupObject& GetPickup(Economy::CurrencyType currency, int totalAmount, Engine::Vector3 center, bool withOffset,
                            bool destructable, bool canConsume);
    int GetMinPickupAmount(Economy::CurrencyType currency) const;

private:
    PoolingSystem::PickupsPool* _pool;
    const Data::PickupsMap* _pickupsMap;
};

} // namespace Corvane::Pickups
