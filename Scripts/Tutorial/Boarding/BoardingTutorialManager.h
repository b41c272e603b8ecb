#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/PerRun.h"

namespace Corvane::Interfaces {
class IUnit;
}

namespace Corvane::Units::Enemies {
class EnemyController;
}

namespace Corvane::Tutorial::Boarding {

class BoardingTutorialSpawner;

/// Runs the boarding lesson. From its waking to its end, its static state tells combat and boarding to go by the
/// lesson's rules.
class BoardingTutorialManager final : public Engine::Component {
public:
    Engine::Ref<BoardingTutorialSpawner> spawner;

    /// While it is, rams do nothing.
    static bool IsTutorialActive() { return Shared().isTutorialActive; }
    static Engine::Ref<BoardingTutorialManager> Instance() { return Shared().instance; }

    /// The ship that cannot be boarded until its crew is dead.
    static Engine::Ref<Units::Enemies::EnemyController> CageEnemyInstance() { return Shared().cageEnemy; }
    static void SetCageEnemyInstance(Engine::Ref<Units::Enemies::EnemyController> enemy) { Shared().cageEnemy = enemy; }

    /// The part that a ship plays in the lesson. Outside the lesson no ship plays one.
    static bool IsCageShip(const Interfaces::IUnit& ship);
    static bool IsOpenShip(const Interfaces::IUnit& ship, int index);

private:
    struct State {
        bool isTutorialActive = false;
        Engine::Ref<BoardingTutorialManager> instance;
        Engine::Ref<Units::Enemies::EnemyController> cageEnemy;
    };

    static State& Shared() { return Engine::PerRun<State>(); }

    void Awake() override { Shared() = {.isTutorialActive = true, .instance = this}; }
    void OnDestroy() override { Shared() = {}; }
};

} // namespace Corvane::Tutorial::Boarding
