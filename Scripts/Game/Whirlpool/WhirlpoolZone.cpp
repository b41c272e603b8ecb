/*
 * Keeps every spawn point free, open or cooling: an entry in the active map means open, one in the
 * cooldown map means cooling, and a point in neither can be picked. The timer opens at most one
 * whirlpool per attempt, at a random free point. Each frame then turns whirlpools whose object has
 * gone inactive into cooldowns, and runs those down.
 */
#include "Scripts/Game/Whirlpool/WhirlpoolZone.h"

#include "Engine/Scene/Random.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Game/Whirlpool/Whirlpool.h"
#include "Scripts/PoolingSystem/PoolController.h"

namespace Corvane::Game::Whirlpool {

using namespace Engine;

void WhirlpoolZone::Awake() {
    _spawnTimer.Reset(spawnInterval);
    _spawnTimer.OnElapsed.Add(this, &WhirlpoolZone::TrySpawn);
    // A point is open or cooling at most, so the first opening in play needs no more room.
    _activeWhirlpools.Reserve(spawnPoints.size());
    _pointCooldowns.Reserve(spawnPoints.size());
}

void WhirlpoolZone::Update() {
    _spawnTimer.Update(/*withReset=*/false);
    CollectClosed();
    CoolPoints();
}

void WhirlpoolZone::TrySpawn() {
    // Comes before the early returns, so an attempt that finds no room still starts a new
    // interval.
    _spawnTimer.Reset();
    if (static_cast<int>(_activeWhirlpools.Size()) >= maxActiveWhirlpools) {
        return;
    }
    _pointsBuffer.clear();
    for (const Point& point : spawnPoints) {
        if (!_activeWhirlpools.Contains(point) && !_pointCooldowns.Contains(point)) {
            _pointsBuffer.push_back(point);
        }
    }
    if (_pointsBuffer.empty()) {
        return;
    }
    const Point point = _pointsBuffer[Random::Index(_pointsBuffer.size())];
    if (const auto whirlpool = whirlpoolPool->GetFromPool<Whirlpool>()) {
        whirlpool->GetTransform().SetPositionAndRotation(point->Position(), point->Rotation());
        _activeWhirlpools[point] = whirlpool;
    }
}

void WhirlpoolZone::CollectClosed() {
    // Walking the points instead of the map lets entries be removed inside the loop.
    for (const Point& point : spawnPoints) {
        const Ref<Whirlpool>* const whirlpool = _activeWhirlpools.Find(point);
        // A reference that has become null counts as closed too: its point starts cooling, but
        // nothing goes back to the pool.
        if (whirlpool == nullptr || (*whirlpool && (*whirlpool)->GetGameObject().IsActiveInHierarchy())) {
            continue;
        }
        if (*whirlpool) {
            whirlpoolPool->ReturnToPool(**whirlpool);
        }
        _activeWhirlpools.Remove(point);
        _pointCooldowns[point] = pointCooldownDuration;
    }
}

void WhirlpoolZone::CoolPoints() {
    for (const Point& point : spawnPoints) {
        if (float* const secondsLeft = _pointCooldowns.Find(point)) {
            *secondsLeft -= Time::DeltaTime();
            if (*secondsLeft <= 0.0f) {
                _pointCooldowns.Remove(point);
            }
        }
    }
}

} // namespace Corvane::Game::Whirlpool
