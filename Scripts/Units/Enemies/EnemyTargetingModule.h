#pragma once

#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {
class StateMachine;
}

namespace Corvane::Factions::Data {
class FactionsModel;
}

namespace Corvane::Game {
class Blackboard;
}

namespace Corvane::Units {
class UnitEntity;
}

namespace Corvane::Units::Data {
class AIUnitModel;
class UnitsRegistry;
} // namespace Corvane::Units::Data

namespace Corvane::Units::Enemies::Components {
class EnemyFireComponent;
}

namespace Corvane::Units::Enemies {

/// An enemy ship's lookout. Twice a second it picks whom to fight: whoever has just attacked an ally, or else the
/// nearest foe. It writes the target, and the side to fire from, on the ship's blackboard.
class EnemyTargetingModule {
public:
    EnemyTargetingModule(const Data::UnitsRegistry& unitsRegistry, const Factions::Data::FactionsModel& factionsModel)
        : _unitsRegistry(&unitsRegistry), _factionsModel(&factionsModel) {}

    /// Ships that are set up together search in different physics steps.
    void ResetTimerJitter(float fixedDeltaTime);
    void Tick(float deltaTime, UnitEntity& self, const Data::AIUnitModel& model,
              const Engine::StateMachine& stateMachine, Game::Blackboard& blackboard,
              Components::EnemyFireComponent& fireComponent);

private:
    void UpdateTarget(const Engine::StateMachine& stateMachine, Game::Blackboard& blackboard,
                      Components::EnemyFireComponent& fireComponent);
    void UpdatePlayerTarget(Game::Blackboard& blackboard, Components::EnemyFireComponent& fireComponent) const;
    Engine::Ref<UnitEntity> FindAllyDefenseTarget() const;
    bool IsValidTarget(const UnitEntity& unit) const;

    const Data::UnitsRegistry* _unitsRegistry;
    const Factions::Data::FactionsModel* _factionsModel;
    std::vector<Engine::Ref<UnitEntity>> _targetsBuffer;
    Engine::Ref<UnitEntity> _self;
    const Data::AIUnitModel* _model = nullptr;
    float _updateTimer = 0.0f;
};

} // namespace Corvane::Units::Enemies
