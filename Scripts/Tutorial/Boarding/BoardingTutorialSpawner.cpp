/*
 * Puts the enemy ships of the boarding lesson on the water and keeps hold of them: open ships in
 * numbered slots, the cage ship on its own. Each request picks a model and a point and ends in
 * Spawn, which takes a ship from the pool and gives it waypoints and an owner. With a zone spawner
 * set, an open ship's point arrives through a routine's callback, which also fills the slot;
 * otherwise the slot is filled before SpawnOpenShip returns. The cage ship is also handed to the
 * manager's shared state.
 */
#include "Scripts/Tutorial/Boarding/BoardingTutorialSpawner.h"

#include "Engine/Core/Math.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Random.h"
#include "Scripts/Extensions/ListExtensions.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/Tutorial/Boarding/BoardingTutorialManager.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Zones/SpawnSearch.h"
#include "Scripts/Zones/ZoneSpawner.h"

namespace Corvane::Tutorial::Boarding {

using namespace Engine;
using Units::Enemies::EnemyController;

void BoardingTutorialSpawner::Construct(Navigation::Grid::NavigationGrid* navigationGrid) {
    _navigationGrid = navigationGrid;
}

// Compares addresses, so a unit matches only the ship that owns it. A match in the third slot
// gives 2; empty slots are passed over.
int BoardingTutorialSpawner::GetOpenEnemyIndex(const Interfaces::IUnit& target) const {
    const auto found = std::ranges::find_if(
        _openEnemies, [&target](const auto& enemy) { return enemy && enemy->unitEntity.Get() == &target; });
    return found != _openEnemies.end() ? static_cast<int>(found - _openEnemies.begin()) : NotOpenEnemy;
}

std::vector<Ref<EnemyController>> BoardingTutorialSpawner::GetActiveEnemies() const {
    std::vector<Ref<EnemyController>> enemies;
    const auto addIfAfloat = [&enemies](const Ref<EnemyController>& enemy) {
        // The order of the tests matters: an empty slot must be ruled out before the ship is asked
        // whether it is active or dead.
        if (enemy && enemy->GetGameObject().IsActiveInHierarchy() && !enemy->unitEntity->IsDead()) {
            enemies.push_back(enemy);
        }
    };
    addIfAfloat(_cageEnemy);
    std::ranges::for_each(_openEnemies, addIfAfloat);
    return enemies;
}

void BoardingTutorialSpawner::SpawnOpenShip(int index) {
    // The index is used later to write into the array, so one outside 0 to 2 is turned away before
    // a routine starts.
    if (index < 0 || index >= OpenShipCount) {
        return;
    }
    const Units::Data::AIUnitModel* const model = OpenShipModel(index);
    if (zoneSpawner) {
        // The callback may run after this call has returned, so index and model are captured by
        // value. Until it runs, the slot keeps what it held before.
        StartRoutine(zoneSpawner->GetSafePosition(zoneSpawner->spawnRadius,
                                                  {this, [this, index, model](Vector3 point) {
                                                       _openEnemies[static_cast<size_t>(index)] =
                                                           Spawn(*model, point, zoneSpawner->GetTransform().Rotation());
                                                   }}));
    } else {
        _openEnemies[static_cast<size_t>(index)] = Spawn(*model, OpenWaterPoint(), GetTransform().Rotation());
    }
}

void BoardingTutorialSpawner::SpawnCageShip() {
    const Transform& point = cageSpawnPoint ? *cageSpawnPoint : GetTransform();
    _cageEnemy = Spawn(*cageShipModel, point.Position(), point.Rotation());
    BoardingTutorialManager::SetCageEnemyInstance(_cageEnemy);
}

void BoardingTutorialSpawner::ClearOpenEnemy(int index) {
    if (index >= 0 && index < OpenShipCount) {
        // Forgets the ship without touching it. GetOpenEnemyIndex and GetActiveEnemies then no
        // longer see it.
        _openEnemies[static_cast<size_t>(index)] = nullptr;
    }
}

Routine BoardingTutorialSpawner::GetSafePosition(float /*radius*/, Callback<Vector3> callback) {
    callback(GetTransform().Position());
    co_return;
}

const Units::Data::AIUnitModel* BoardingTutorialSpawner::OpenShipModel(int index) const {
    switch (index) {
    case 0:
        return openShipModel1;
    case 1:
        return openShipModel2;
    default:
        return openShipModel3 != nullptr ? openShipModel3 : openShipModel1;
    }
}

// Takes the height from the spawner and the circle from the camera. With the camera at x 10, z 0
// and an angle of 0, the point is x 60, z 0.
Vector3 BoardingTutorialSpawner::OpenWaterPoint() const {
    const Vector3 own = GetTransform().Position();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return own;
    }
    const Vector3 eye = camera->GetTransform().Position();
    const auto pointAt = [&](float angle) {
        return Vector3{eye.x + std::cos(angle) * CameraSpawnDistance, own.y,
                       eye.z + std::sin(angle) * CameraSpawnDistance};
    };
    // A ship put down on an island could never be come at, and the lesson could not be finished.
    for (int attempt = 0; _navigationGrid && attempt < Zones::SpawnSearch::MaxTries; ++attempt) {
        const Vector3 point = pointAt(Random::Range(0.0f, 2.0f * Math::Pi));
        if (_navigationGrid->IsWalkable(_navigationGrid->WorldToGrid(point))) {
            return point;
        }
    }
    // Reached without a grid or once the tries are used up. This bearing is not checked, so the
    // caller gets a point in either case.
    return pointAt(Random::Range(0.0f, 2.0f * Math::Pi));
}

Ref<EnemyController> BoardingTutorialSpawner::Spawn(const Units::Data::AIUnitModel& model, Vector3 position,
                                                    Quaternion rotation) {
    Units::Enemies::Waypoints waypoints;
    if (zoneSpawner && !zoneSpawner->waypoints.empty()) {
        waypoints = zoneSpawner->waypoints;
        // The local list is shuffled, so ships from the same zone can sail its waypoints in
        // different orders.
        ListExtensions::Shuffle(waypoints);
    } else {
        // With no zone waypoints the spawner's own transform is the single one, so Init is not
        // given an empty list.
        waypoints.emplace_back(GetTransform());
    }
    // The casts give both branches one type, which the conditional operator needs.
    Interfaces::IShipSpawner& owner = zoneSpawner ? static_cast<Interfaces::IShipSpawner&>(*zoneSpawner)
                                                  : static_cast<Interfaces::IShipSpawner&>(*this);
    const Ref<EnemyController> enemy = enemiesPool->GetFromPool<EnemyController>();
    enemy->Init(model, Factions::Faction::Spanish, waypoints, position, rotation, owner, /*spawnWithCrew=*/true);
    return enemy;
}

} // namespace Corvane::Tutorial::Boarding
