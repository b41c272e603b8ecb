/*
 * Sends pursuers after the player while there is ore in the hold. Ore coming aboard starts the
 * delay timer, whose end starts the spawn timer, and that one calls SpawnPursuer. A search routine
 * then looks for walkable water out of view and passes the point to SpawnAt, which takes a ship
 * from the pool and counts it until it dies. Init must be called to hear of changes in the hold,
 * and Dispose to undo the subscriptions and stop the searches.
 */
#include "Scripts/Zones/PursuerSpawnService.h"

#include "Scripts/Game/CoroutineRunner.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Zones/Data/PursuerSpawnConfig.h"
#include "Scripts/Zones/SpawnSearch.h"

namespace Corvane::Zones {

using namespace Engine;
using Holding::HoldResourceType;
using Units::Enemies::EnemyController;

namespace {

constexpr float OffscreenStep = 5.0f;
constexpr float MaxOffscreenDistance = 500.0f;

// Steps outwards until a point is out of view: if the view ends 32 units away, it tries 5, 10 and
// so on and answers 35. The cap ends the walk at 500 even if that point is still in view.
float OffscreenDistance(Vector3 center, Vector3 direction) {
    float distance = OffscreenStep;
    while (distance < MaxOffscreenDistance && SpawnSearch::IsInView(center + direction * distance)) {
        distance += OffscreenStep;
    }
    return distance;
}

} // namespace

PursuerSpawnService::PursuerSpawnService(const Data::PursuerSpawnConfig& config,
                                         Units::Player::PlayerController& playerController,
                                         const Units::Data::UnitsRegistry& unitsRegistry,
                                         Navigation::Grid::NavigationGrid& navigationGrid,
                                         Game::CoroutineRunner& coroutineRunner)
    : _config(&config),
      _playerController(playerController),
      _unitsRegistry(&unitsRegistry),
      _navigationGrid(navigationGrid),
      _coroutineRunner(coroutineRunner),
      _delayTimer(config.initialDelay),
      _spawnTimer(config.spawnInterval) {
    // Both timers rest until there is ore aboard.
    _delayTimer.Stop();
    _spawnTimer.Stop();
    _delayTimer.OnElapsed.Add(this, [this] { _spawnTimer.Reset(); });
    _spawnTimer.OnElapsed.Add(this, &PursuerSpawnService::SpawnPursuer);
}

void PursuerSpawnService::Init() {
    _playerController->hold->OnAmountChanged.Add(this, &PursuerSpawnService::HandleAmountChanged);
}

void PursuerSpawnService::Update() {
    // The hold reports changes, so ore that was aboard from the start would go unnoticed without
    // this check on the first update.
    if (!std::exchange(_hasCheckedInitialOre, true) && OreAboard() > 0) {
        _delayTimer.Reset();
    }
    _delayTimer.Update(false);
    _spawnTimer.Update();
}

void PursuerSpawnService::Dispose() {
    if (_playerController && _playerController->hold) {
        _playerController->hold->OnAmountChanged.RemoveAll(this);
    }
    _delayTimer.OnElapsed.Clear();
    _spawnTimer.OnElapsed.Clear();
    // A search left running would call back into this service after it is gone.
    if (_coroutineRunner) {
        for (const RoutineHandle search : _searches) {
            _coroutineRunner->StopManagedCoroutine(search);
        }
    }
}

// The registry may have no player, and then the controller's own transform stands in.
Transform& PursuerSpawnService::HomeTransform() const {
    const Ref<Units::UnitEntity> player = _unitsRegistry->Player();
    return player ? player->GetTransform() : _playerController->GetTransform();
}

// The radius is not used, because the view decides how far away the point lies.
Routine PursuerSpawnService::GetSafePosition(float, Callback<Vector3> callback) {
    const Ref<Units::UnitEntity> player = _unitsRegistry->Player();
    return FindOffscreenPoint(player ? player->GetTransform().Position() : Vector3::Zero, callback);
}

int PursuerSpawnService::OreAboard() const {
    return _playerController->hold->GetAmount(HoldResourceType::Ore);
}

void PursuerSpawnService::HandleAmountChanged(HoldResourceType type, int amount) {
    if (type != HoldResourceType::Ore) {
        return;
    }
    if (amount <= 0) {
        _delayTimer.Stop();
        // Taking on more ore while either timer runs changes nothing, so loading bit by bit does
        // not put off the pursuers. Losing all of it stops both, and the next ore starts again
        // from the full delay.
        _spawnTimer.Stop();
    } else if (!_delayTimer.IsRunning() && !_spawnTimer.IsRunning()) {
        _delayTimer.Reset();
    }
}

void PursuerSpawnService::SpawnPursuer() {
    const Units::Data::AIUnitModel* const model = _config->GetModelForOreAmount(OreAboard());
    // The model is chosen by the ore aboard at this moment, and is null when that is below all
    // tiers.
    if (_aliveCount >= _config->maxAlivePursuers || !_unitsRegistry->Player() || model == nullptr) {
        return;
    }
    // The search keeps the centre it was given, even if the player sails on while it runs.
    _searches.push_back(_coroutineRunner->StartManagedCoroutine(FindOffscreenPoint(
        HomeTransform().Position(), {this, [this, model](Vector3 point) { SpawnAt(*model, point); }})));
}

Routine PursuerSpawnService::FindOffscreenPoint(Vector3 center, Callback<Vector3> callback) {
    for (int attempt = 0; attempt < SpawnSearch::MaxTries; ++attempt) {
        const Vector3 direction = SpawnSearch::RandomHeading() * Vector3::Forward;
        // The margin is added past the first hidden point: 35 with a margin of 5 gives 40.
        const float distance = OffscreenDistance(center, direction) + _config->offscreenMargin;
        const Vector2Int cell = _navigationGrid->WorldToGrid(center + direction * distance);
        if (_navigationGrid->IsWalkable(cell)) {
            callback(_navigationGrid->GridToWorldCenter(cell));
            co_return;
        }
        co_await NextFrame();
    }
    // With no walkable cell found in MaxTries, the answer is the centre itself, so the callback
    // still runs.
    callback(center);
}

void PursuerSpawnService::SpawnAt(const Units::Data::AIUnitModel& model, Vector3 point) {
    const Ref<EnemyController> pursuer = _config->enemyPool->GetFromPool<EnemyController>();
    // An empty pool skips this spawn and leaves the count as it was.
    if (!pursuer) {
        return;
    }
    // Pursuers get no waypoints and no crew, and have this service as their spawner.
    pursuer->Init(model, _config->faction, {}, point, SpawnSearch::RandomHeading(), *this, false);
    pursuer->GetGameObject().SetName(fmt::format("{} Pursuer", _config->faction));
    pursuer->OnDeath.Add(this, &PursuerSpawnService::HandlePursuerDeath);
    ++_aliveCount;
}

void PursuerSpawnService::HandlePursuerDeath(EnemyController& pursuer) {
    // Ships come from a pool and SpawnAt subscribes anew each time. A subscription left behind
    // would lower the count twice at a reused ship's next death.
    pursuer.OnDeath.Remove(this, &PursuerSpawnService::HandlePursuerDeath);
    --_aliveCount;
}

} // namespace Corvane::Zones
