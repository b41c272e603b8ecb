#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Container.h"
#include "Scripts/Ads/RewardType.h"
#include "Scripts/Structures/RewardCamps/RewardCampType.h"
#include "Scripts/Utils/Timer.h"

#include <map>
#include <set>
#include <vector>

namespace Corvane::Ads {
class AdService;
}

namespace Corvane::Saves {
class LocationConfig;
class RewardCampsSave;
class StatusEffectsSave;
} // namespace Corvane::Saves

namespace Corvane::Services::Location {
class ILocationService;
}

namespace Corvane::Structures::RewardCamps {
class CampSpawnPoint;
class RewardCamp;
} // namespace Corvane::Structures::RewardCamps

namespace Corvane::Units::Player {
class PlayerController;
}

namespace PoolingSystem {
class RewardCampsPool;
}

namespace Corvane::Services {

/// Brings the reward camps to a sea and takes them away. Each kind has a cycle of its own: it cools down, waits for an
/// ad, and then stands on its share of the spawn points until one of its camps has been visited or its lifetime ends.
class RewardCampsService final : public Engine::Object, public Engine::IDisposable {
public:
    using RewardCampType = Structures::RewardCamps::RewardCampType;
    using CampSpawnPoint = Structures::RewardCamps::CampSpawnPoint;
    using RewardCamp = Structures::RewardCamps::RewardCamp;

    RewardCampsService(PoolingSystem::RewardCampsPool& pool, Ads::AdService& adService,
                       Location::ILocationService& locationService, Saves::RewardCampsSave& campsSave,
                       Saves::StatusEffectsSave& effectsSave, Units::Player::PlayerController& playerController);

    static Ads::RewardType GetRewardType(RewardCampType type);
    /// Divides the points among the location's kinds by their weights; what is left goes to the largest remainders.
    static Engine::OrderedMap<RewardCampType, int> SharePoints(const Saves::LocationConfig& location, int points);

    /// Takes each kind's cycle up where the record left it.
    void Init();
    void Update();
    void RegisterPoint(CampSpawnPoint& point);
    void UnregisterPoint(CampSpawnPoint& point);
    /// Leaves the record alone, so that active kinds stand again in the next scene.
    void Dispose() override;

private:
    using CampTimer = Utils::Timer; ///< Counts one kind's cooldown.

    float Cooldown(RewardCampType type) const;
    float Lifetime(RewardCampType type) const;
    void RestoreCooldown(RewardCampType type);
    void BoundLifetime(RewardCampType type);
    bool IsEffectRunning(RewardCampType type) const;
    void Activate(RewardCampType type);
    void TopUp(RewardCampType type);
    Engine::Ref<CampSpawnPoint> FindNearestFreePoint() const;
    void SpawnCamp(RewardCampType type, CampSpawnPoint& point);
    void Despawn(RewardCampType type);

    PoolingSystem::RewardCampsPool* _pool;
    Ads::AdService* _adService;
    const Saves::LocationConfig* _location; ///< As the scene began. Null without any.
    Saves::RewardCampsSave* _campsSave;
    Saves::StatusEffectsSave* _effectsSave;
    Engine::Ref<Units::Player::PlayerController> _player;

    std::map<RewardCampType, CampTimer> _timers; ///< The cooldown of each kind that this sea has.
    std::map<RewardCampType, std::vector<Engine::Ref<RewardCamp>>>
        _camps; ///< Every active kind, even if none of its camps could stand.
    std::vector<Engine::Ref<CampSpawnPoint>> _spawnPoints;
    std::set<RewardCampType> _pendingSpawn;
};

} // namespace Corvane::Services
