/*
 * Keeps exactly one of two objects active, according to whether the save lists the boss as killed.
 */
#include "Scripts/Zones/BossKillSpawnerSwitch.h"

#include "Scripts/Saves/BossesSave.h"
#include "Scripts/Units/Data/AIUnitModel.h"

namespace Corvane::Zones {

using namespace Engine;

void BossKillSpawnerSwitch::Awake() {
    Saves::BossesSave::OnUpdated().Add(this, &BossKillSpawnerSwitch::Refresh);
    // Sets the right state at once, without waiting for the first update.
    Refresh();
}

void BossKillSpawnerSwitch::Refresh() {
    const bool isKilled = _bossesSave->HasKilled(boss->bossID);
    beforeKillObject->SetActive(!isKilled);
    afterKillObject->SetActive(isKilled);
}

} // namespace Corvane::Zones
