/*
 * Carries out what follows an enemy ship's death: SpawnLoot drops its cargo where it lies, and
 * RegisterKillStats reports the loss to the session, the game events and the boss save. The two
 * share no state that changes, so neither relies on the other having run.
 */
#include "Scripts/Units/Enemies/EnemyDeathEffects.h"

#include "Scripts/Game/SessionContext.h"
#include "Scripts/PickupObjects/PickupSpawner.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Saves/BossesSave.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/ShipUnitEntity.h"

namespace Corvane::Units::Enemies {

using namespace Engine;

EnemyDeathEffects::EnemyDeathEffects(Pickups::PickupSpawner& pickupSpawner,
                                     Questlines::Corvane::GameEventsService& gameEvents, Saves::BossesSave& bossesSave)
    : _pickupSpawner(&pickupSpawner), _gameEvents(&gameEvents), _bossesSave(&bossesSave) {}

void EnemyDeathEffects::SpawnLoot(const ShipUnitEntity& unit, const Loot& dropMap, bool isDestructible) const {
    // A ship that was boarded leaves nothing in the water, whatever its drop map holds.
    if (!unit.WasBoarded()) {
        _pickupSpawner->SpawnLoot(dropMap, unit.GetTransform().Position(), isDestructible, true);
    }
}

void EnemyDeathEffects::RegisterKillStats(const ShipUnitEntity& unit, const Data::AIUnitModel& model) const {
    const bool isByPlayer = unit.IsLastDamageFromPlayer();
    if (isByPlayer) {
        Game::SessionContext::RegisterShipKilled(model.shipModel->ShipClass());
    }
    // Raised whoever sank the ship, with a flag for the player's kills; the session count and the
    // boss save take only those.
    _gameEvents->RaiseShipDestroyed(&model, isByPlayer);
    // The cast gives null for an ordinary model, so only bosses reach the save.
    if (const auto* const boss = dynamic_cast<const Data::BossUnitModel*>(&model); boss != nullptr && isByPlayer) {
        _bossesSave->TryRegisterKill(boss->bossID);
    }
}

} // namespace Corvane::Units::Enemies
