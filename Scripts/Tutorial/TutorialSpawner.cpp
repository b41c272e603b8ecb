/*
 * Takes an enemy ship from the pool on enabling, gives it this spawner, and marks it until it
 * dies. Construct has to run before that, because OnEnable dereferences the screen manager.
 * GetSafePosition stands apart: a routine that samples points around the spawner and reports one
 * through its callback.
 */
#include "Scripts/Tutorial/TutorialSpawner.h"

#include "Engine/Scene/Random.h"
#include "Scripts/Extensions/VectorExtensions.h"
#include "Scripts/Markers/AdditionalMarkerTarget.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Zones/SpawnSearch.h"

namespace Corvane::Tutorial {

using namespace Engine;

void TutorialSpawner::Construct(UISystem::Screens::ScreenManager& screenManager,
                                Navigation::Grid::NavigationGrid& navigationGrid) {
    _screenManager = &screenManager;
    _navigationGrid = navigationGrid;
}

Routine TutorialSpawner::GetSafePosition(float radius, Callback<Vector3> callback) {
    while (true) {
        const float angle = Random::Range(0.0f, 360.0f);
        const Vector3 point = VectorExtensions::GetPointInRandomRadius(GetTransform().Position(), angle, 0.0f, radius);
        const Vector2Int cell = _navigationGrid->WorldToGrid(point);
        // Walkability is judged for the cell and visibility for the sampled point, while the
        // caller gets the centre of the cell.
        if (_navigationGrid->IsWalkable(cell) && !Zones::SpawnSearch::IsInView(point)) {
            callback(_navigationGrid->GridToWorldCenter(cell));
            co_return;
        }
        // A rejected point costs one frame, so a long search is spread out instead of blocking the
        // game in this loop.
        co_await NextFrame();
    }
}

void TutorialSpawner::OnEnable() {
    _ship = enemiesPool->GetFromPool<Units::Enemies::EnemyController>();
    // The waypoints must not be empty, since the last one gives the position.
    _ship->Init(*model, Factions::Faction::Spanish, waypoints, waypoints.back()->Position(), std::nullopt, *this,
                /*spawnWithCrew=*/false);
    _ship->GetHealthComponent()->OnDeath.Add(this, &TutorialSpawner::HandleShipDeath);
    _target = _ship->GetGameObject().AddComponent<Markers::AdditionalMarkerTarget>();
    _target->AddMarker(*_screenManager);
}

void TutorialSpawner::HandleShipDeath() {
    // The ship is pooled and OnEnable subscribes anew, so a handler left behind could run twice
    // for one death.
    _ship->GetHealthComponent()->OnDeath.Remove(this, &TutorialSpawner::HandleShipDeath);
    _target->SetEnabled(false);
}

} // namespace Corvane::Tutorial
