#include "Scripts/Tutorial/Boarding/BoardingTutorialManager.h"

#include "Scripts/Tutorial/Boarding/BoardingTutorialSpawner.h"
#include "Scripts/Units/Enemies/EnemyController.h"

namespace Corvane::Tutorial::Boarding {

using namespace Engine;

bool BoardingTutorialManager::IsCageShip(const Interfaces::IUnit& ship) {
    return IsTutorialActive() && CageEnemyInstance() && CageEnemyInstance()->unitEntity.Get() == &ship;
}

bool BoardingTutorialManager::IsOpenShip(const Interfaces::IUnit& ship, int index) {
    return IsTutorialActive() && Instance() && Instance()->spawner &&
           Instance()->spawner->GetOpenEnemyIndex(ship) == index;
}

} // namespace Corvane::Tutorial::Boarding
