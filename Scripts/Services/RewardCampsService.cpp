/*
 * Runs a separate cycle for each camp kind that the current sea enables. An elapsed cooldown timer
 * puts the kind into _pendingSpawn, and Update moves it on to _camps once an ad can be shown and
 * no effect of that kind is running. Despawn then sends it back to its cooldown. The save carries
 * this state from scene to scene, so Init has to bring the new timers in line with it before the
 * first Update. Points may register before or after a kind becomes active, since RegisterPoint and
 * Activate both top up the camps.
 */
#include "Scripts/Services/RewardCampsService.h"

#include "Scripts/Ads/AdService.h"
#include "Scripts/Ads/Data/AdsConfig.h"
#include "Scripts/Extensions/TransformExtensions.h"
#include "Scripts/PoolingSystem/MappedPools/RewardCampsPool.h"
#include "Scripts/Saves/LocationConfig.h"
#include "Scripts/Saves/RewardCampsSave.h"
#include "Scripts/Saves/StatusEffectsSave.h"
#include "Scripts/Services/Location/ILocationService.h"
#include "Scripts/Structures/RewardCamps/CampSpawnPoint.h"
#include "Scripts/Structures/RewardCamps/RewardCamp.h"
#include "Scripts/Units/Player/PlayerController.h"

#include <algorithm>

namespace Corvane::Services {

using namespace Engine;
using Ads::RewardType;
using Structures::RewardCamps::CampSpawnPoint;
using Structures::RewardCamps::RewardCampType;

RewardCampsService::RewardCampsService(PoolingSystem::RewardCampsPool& pool, Ads::AdService& adService,
                                       Location::ILocationService& locationService, Saves::RewardCampsSave& campsSave,
                                       Saves::StatusEffectsSave& effectsSave,
                                       Units::Player::PlayerController& playerController)
    : _pool(&pool),
      _adService(&adService),
      _location(locationService.CurrentLocationConfig()),
      _campsSave(&campsSave),
      _effectsSave(&effectsSave),
      _player(playerController) {
    for (const RewardCampType type : EnumValues<RewardCampType>) {
        // Only kinds with a timer can ever become active, and without a location there are no
        // timers. TopUp relies on this when it dereferences _location.
        if (_location != nullptr && _location->IsCampEnabled(type)) {
            _timers[type].Reset(Cooldown(type));
            _timers[type].OnElapsed.Add(this, [this, type] { _pendingSpawn.insert(type); });
        }
    }
}

RewardType RewardCampsService::GetRewardType(RewardCampType type) {
    switch (type) {
    case RewardCampType::DamageBoost:
        return RewardType::TempDamageBoost;
    case RewardCampType::Tavern:
        return RewardType::TavernEliteCrew;
    case RewardCampType::BlueprintExchange:
        return RewardType::BlueprintExchangeBonus;
    default:
        return RewardType::TempCannon;
    }
}

float RewardCampsService::Cooldown(RewardCampType type) const {
    return _adService->Config().cooldowns.At(GetRewardType(type));
}

float RewardCampsService::Lifetime(RewardCampType type) const {
    return _adService->Config().lifetimes.At(GetRewardType(type));
}

void RewardCampsService::Init() {
    for (auto& [type, timer] : _timers) {
        if (!_campsSave->WasEverActive(type)) {
            // A kind with no history skips the wait: its timer stands at the full duration, so
            // only the ad and a running effect can still hold it back.
            timer.SetElapsedTime(timer.Duration());
        } else if (_campsSave->IsActive(type)) {
            BoundLifetime(type);
            Activate(type);
        } else {
            RestoreCooldown(type);
        }
    }
}

void RewardCampsService::BoundLifetime(RewardCampType type) {
    // More than a whole lifetime remains only when the device's clock has been set back.
    if (_campsSave->GetRemainingLifetime(type) > Lifetime(type)) {
        _campsSave->SetActive(type, Lifetime(type));
    }
}

void RewardCampsService::RestoreCooldown(RewardCampType type) {
    const float cooldown = Cooldown(type);
    // The remaining time is read again below, because this call may change it. With a cooldown of
    // 300 s and 120 s remaining, the timer resumes at 180 s; with 400 s remaining, the difference
    // of -100 is raised to 0 and the whole cooldown runs.
    if (_campsSave->GetRemainingCooldown(type) <= 0.0f) {
        _campsSave->SetInactiveFromLifetime(type, cooldown);
    }
    // More than a whole cooldown remains only when the device's clock has been set back.
    _timers.at(type).SetElapsedTime(std::max(cooldown - _campsSave->GetRemainingCooldown(type), 0.0f));
}

void RewardCampsService::Update() {
    for (auto& [type, timer] : _timers) {
        // The timer does not start over by itself; Despawn resets it once the camps have gone.
        timer.Update(/*withReset=*/false);
        if (_camps.contains(type)) {
            BoundLifetime(type);
            if (_campsSave->IsLifetimeExpired(type)) {
                Despawn(type);
            }
        }
    }
    for (const RewardCampType type : EnumValues<RewardCampType>) {
        if (_pendingSpawn.contains(type) && _adService->CanShowRV(GetRewardType(type)) && !IsEffectRunning(type)) {
            _pendingSpawn.erase(type);
            _campsSave->SetActive(type, Lifetime(type));
            Activate(type);
        }
    }
}

bool RewardCampsService::IsEffectRunning(RewardCampType type) const {
    return std::ranges::any_of(_effectsSave->GetAll(), [type](const auto& effect) {
        return effect->remainingSeconds > 0.0f && effect->hasCampType && effect->campType == type;
    });
}

void RewardCampsService::RegisterPoint(CampSpawnPoint& point) {
    _spawnPoints.emplace_back(point);
    for (const auto& [type, camps] : _camps) {
        TopUp(type);
    }
}

void RewardCampsService::UnregisterPoint(CampSpawnPoint& point) {
    std::erase(_spawnPoints, Ref(point));
}

void RewardCampsService::Activate(RewardCampType type) {
    // The entry is made even when no point is free, so that Update still watches the lifetime and
    // RegisterPoint can fill later points.
    _camps.try_emplace(type);
    _timers.at(type).Stop();
    TopUp(type);
}

void RewardCampsService::TopUp(RewardCampType type) {
    const int target = SharePoints(*_location, static_cast<int>(_spawnPoints.size())).GetOr(type);
    // A kind above its target keeps its camps, as the difference is then negative. The count falls
    // even when no point is free or a camp fails to start, so the loop always ends.
    for (int missing = target - static_cast<int>(_camps.at(type).size()); missing > 0; --missing) {
        if (const Ref<CampSpawnPoint> point = FindNearestFreePoint()) {
            SpawnCamp(type, *point);
        }
    }
}

// Weights of 3, 2 and 1 over 4 points give exact shares of 2, 1.33 and 0.67. Rounded down to 2, 1
// and 0 they leave one point, which goes to the third kind with its remainder of 0.67, for a
// result of 2, 1 and 1.
OrderedMap<RewardCampType, int> RewardCampsService::SharePoints(const Saves::LocationConfig& location, int points) {
    std::vector<RewardCampType> kinds;
    double sum = 0.0;
    for (const RewardCampType type : EnumValues<RewardCampType>) {
        if (location.IsCampEnabled(type)) {
            kinds.push_back(type);
            sum += location.weights.GetOr(type);
        }
    }
    OrderedMap<RewardCampType, int> shares;
    if (sum <= 0.0) {
        return shares;
    }
    const auto exact = [&](RewardCampType type) { return location.weights.GetOr(type) / sum * points; };
    int left = points;
    for (const RewardCampType type : kinds) {
        shares[type] = Math::FloorToInt(exact(type));
        left -= shares[type];
    }
    // The sort is stable, so kinds with equal remainders keep the order of the enum.
    std::ranges::stable_sort(kinds, std::greater(), [&](RewardCampType type) { return exact(type) - shares.At(type); });
    for (const RewardCampType type : kinds) {
        if (left-- > 0) {
            ++shares[type];
        }
    }
    return shares;
}

Ref<CampSpawnPoint> RewardCampsService::FindNearestFreePoint() const {
    Ref<CampSpawnPoint> nearest;
    float nearestDistance = Math::Infinity;
    for (const Ref<CampSpawnPoint>& point : _spawnPoints) {
        const float distance = TransformExtensions::GetSqrDistance(point->GetTransform(), _player->GetTransform());
        if (point->IsFree() && distance < nearestDistance) {
            nearest = point;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void RewardCampsService::SpawnCamp(RewardCampType type, CampSpawnPoint& point) {
    const Ref<RewardCamp> camp = _pool->GetFromPool<RewardCamp>(type);
    // A camp that does not start goes straight back to the pool and its point stays free. The
    // callback ends the whole kind, not just this camp.
    if (!camp->Init({this, [this, type] { Despawn(type); }})) {
        _pool->ReturnToPool(*camp, type);
        return;
    }
    point.SpawnCamp(*camp);
    _camps.at(type).push_back(camp);
}

void RewardCampsService::Despawn(RewardCampType type) {
    // Taking the entry out first means that a second call for the same kind finds nothing and does
    // not start the cooldown again.
    const auto standing = _camps.extract(type);
    if (standing.empty()) {
        return; // Its lifetime ended while its dialog, or the ad, was open.
    }
    for (const Ref<RewardCamp>& camp : standing.mapped()) {
        // The callback holds its own copy of the pool pointer, so a return that comes later does
        // not need this service.
        const Callback<> returnCamp(camp, [camp, type, pool = _pool] { pool->ReturnToPool(*camp, type); });
        if (camp->Point()) {
            camp->Point()->Clear(returnCamp);
        } else {
            returnCamp();
        }
    }
    _campsSave->SetInactive(type, Cooldown(type));
    _adService->SetCooldown(GetRewardType(type));
    _timers.at(type).Reset();
}

void RewardCampsService::Dispose() {
    // With _camps emptied before the loop, a Despawn called from now on finds nothing and leaves
    // the record as it is.
    for (auto& [type, camps] : std::exchange(_camps, {})) {
        std::erase_if(camps, [](Ref<RewardCamp> camp) { return !camp; });
        for (const Ref<RewardCamp>& camp : camps) {
            if (camp->Point()) {
                camp->Point()->ClearImmediate();
            }
            _pool->ReturnToPool(*camp, type);
        }
    }
    _timers.clear();
    _pendingSpawn.clear();
}

} // namespace Corvane::Services
