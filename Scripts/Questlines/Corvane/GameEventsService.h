/*
 * Passes each deed on to the matching event inherited from IGameEvents, with its arguments in the
 * same order and no filtering or state of its own. Code that causes a deed calls a Raise method
 * here, while listeners subscribe through the interface. The sinking of a ship is the one deed
 * that raises two events.
 */
#pragma once

#include "Scripts/Questlines/Corvane/IGameEvents.h"

namespace Questlines::Corvane {

/// The hub through which combat, the port and the structures tell quests what the player has done.
class GameEventsService final : public IGameEvents {
public:
    GameEventsService() = default;

    // OnShipDestroyed goes out first and OnBossDefeated second, with the same model and the same
    // killedByPlayer. A caller that reports a sunk ship here must not call RaiseBossDefeated for
    // it as well, or boss listeners would count it twice.
    void RaiseShipDestroyed(const AIUnitModel* model, bool killedByPlayer) {
        OnShipDestroyed.Raise(model, killedByPlayer);
        RaiseBossDefeated(model, killedByPlayer);
    }

    // Raises this one event and no boss event, unlike the sinking of a ship.
    void RaiseBuildingDestroyed(const BuildingModel* model, bool killedByPlayer) {
        OnBuildingDestroyed.Raise(model, killedByPlayer);
    }
    void RaiseShipBoarded(const AIUnitModel* model) { OnShipBoarded.Raise(model); }
    void RaiseStatUpgraded(const ShipModel* ship, StatsSystem::Data::StatType stat, int level) {
        OnStatUpgraded.Raise(ship, stat, level);
    }
    void RaiseShipBought(const ShipModel* ship) { OnShipBought.Raise(ship); }
    void RaiseCargoAmountChanged(int amount) { OnCargoAmountChanged.Raise(amount); }
    void RaiseCannonEvolved(const CannonModel* from, const CannonModel* to, int level) {
        OnCannonEvolved.Raise(from, to, level);
    }
    void RaiseCannonObtained(const CannonModel* cannon, int level) { OnCannonObtained.Raise(cannon, level); }
    void RaiseCannonUpgraded(const ShipModel* ship, const CannonModel* cannon, int level) {
        OnCannonUpgraded.Raise(ship, cannon, level);
    }
    void RaiseBossDefeated(const AIUnitModel* model, bool killedByPlayer) {
        OnBossDefeated.Raise(model, killedByPlayer);
    }
    void RaiseMapTransitioned(const std::string& sceneName) { OnMapTransitioned.Raise(sceneName); }
    void RaiseMineLevelChanged(const MineConfig* mine, int level) { OnMineLevelChanged.Raise(mine, level); }
    void RaiseOreCollected(const MineConfig* mine, int amount) { OnOreCollected.Raise(mine, amount); }
    void RaiseOreSmelted(int amount) { OnOreSmelted.Raise(amount); }
};

} // namespace Questlines::Corvane
