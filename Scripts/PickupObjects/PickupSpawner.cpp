/*
 * Splits currency totals into pooled pickups, places them and announces them. SpawnLoot repeats
 * GetPickup until nothing remains; GetPickup asks the map for a denomination, takes that type from
 * the pool, positions it and initialises it. The event comes last, so listeners find the amount
 * and position already set.
 */
#include "Scripts/PickupObjects/PickupSpawner.h"

#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Random.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/PickupObjects/Data/PickupsMap.h"
#include "Scripts/PickupObjects/PickupObject.h"
#include "Scripts/PoolingSystem/MappedPools/PickupsPool.h"

#include <algorithm>
#include <ranges>

namespace Corvane::Pickups {

using namespace Engine;
using Economy::CurrencyType;

namespace {

constexpr float ScatterRadius = 2.5f;
constexpr float SpawnDepth = 1.0f; // So that it bobs up.

struct Events {
    Event<PickupObject&> onPickupSpawned;
};

} // namespace

Event<PickupObject&>& PickupSpawner::OnPickupSpawned() {
    return PerRun<Events>().onPickupSpawned;
}

void PickupSpawner::SpawnLoot(const OrderedMap<CurrencyType, int>& currencies, Vector3 center, bool destructable,
                              bool canConsume) {
    for (const auto& [currency, total] : currencies) {
        // With denominations of 50 and 10, a total of 65 becomes pickups of 50, 10 and 5. Each
        // must carry at least 1 or the loop would not end; a total of zero or less spawns nothing.
        for (int remainder = total; remainder > 0;) {
            remainder -= GetPickup(currency, remainder, center, /*withOffset=*/true, destructable, canConsume).Amount();
        }
    }
}

PickupObject& PickupSpawner::GetPickup(CurrencyType currency, int totalAmount, Vector3 center, bool withOffset,
                                       bool destructable, bool canConsume) {
    const auto [type, amount] = _pickupsMap->GetBestPickupType(currency, totalAmount);
    PickupObject& pickup = *_pool->GetFromPool<PickupObject>(type);
    // The random height is replaced by the fixed depth, so the scatter is horizontal, at most 2.5
    // from the centre.
    const Vector3 offset = withOffset ? (Random::InsideUnitSphere() * ScatterRadius).WithY(-SpawnDepth) : Vector3::Zero;
    pickup.GetTransform().SetPosition(center + offset);
    if (currency == CurrencyType::Ore) {
        pickup.GetTransform().SetEulerAngles({0.0f, Random::Range(0.0f, 360.0f), 0.0f});
    }
    pickup.Init(amount, currency, destructable, canConsume);
    OnPickupSpawned().Raise(pickup);
    return pickup;
}

int PickupSpawner::GetMinPickupAmount(CurrencyType currency) const {
    const auto& map = _pickupsMap->GetCurrencyMap(currency);
    // std::ranges::min needs at least one element, so an empty map is answered separately.
    return map.IsEmpty() ? 1 : std::ranges::min(map | std::views::values);
}

} // namespace Corvane::Pickups
