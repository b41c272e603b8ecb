#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Utils/Timer.h"

#include <vector>

namespace PoolingSystem {
class PoolController;
}

namespace Corvane::Game::Whirlpool {

class Whirlpool;

/// Treacherous water: now and then a whirlpool opens at one of its points, which then has a rest.
class WhirlpoolZone final : public Engine::Component {
public:
    PoolingSystem::PoolController* whirlpoolPool = nullptr;
    std::vector<Engine::Ref<Engine::Transform>> spawnPoints;
    int maxActiveWhirlpools = 2;
    float spawnInterval = 10.0f;         ///< Seconds.
    float pointCooldownDuration = 15.0f; ///< Seconds.

private:
    using Point = Engine::Ref<Engine::Transform>;

    void Awake() override;
    void Start() override { _spawnTimer.Reset(); }
    void Update() override;

    void TrySpawn();
    void CollectClosed();
    void CoolPoints();

    Engine::OrderedMap<Point, Engine::Ref<Whirlpool>> _activeWhirlpools;
    Engine::OrderedMap<Point, float> _pointCooldowns; ///< Seconds left.
    std::vector<Point> _pointsBuffer;
    Utils::Timer _spawnTimer;
};

} // namespace Corvane::Game::Whirlpool
