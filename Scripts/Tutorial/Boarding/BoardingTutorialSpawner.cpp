#include "Scripts/Tutorial/Boarding/BoardingTutorialSpawner.h"

#include "Scripts/Units/Enemies/EnemyController.h"

namespace Corvane::Tutorial::Boarding {

using namespace Engine;

int BoardingTutorialSpawner::GetOpenEnemyIndex(const Interfaces::IUnit& target) const {
    const auto found = std::ranges::find_if(
        openEnemies, [&target](const auto& enemy) { return enemy && enemy->unitEntity.Get() == &target; });
    return found != openEnemies.end() ? static_cast<int>(found - openEnemies.begin()) : NotOpenEnemy;
}

} // namespace Corvane::Tutorial::Boarding
