#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Interfaces/IShipUnit.h"

namespace Corvane {
class CollisionRelay;
}

namespace PoolingSystem {
class PoolController;
}

namespace Corvane::Crew {

class CrewSkirmishManager;

/// Drives the boardings of the player's ship.
class BoardingController final : public Engine::Component {
public:
    Engine::Ref<CrewSkirmishManager> skirmish;
    PoolingSystem::PoolController* uiPool = nullptr;

    /// Once the ship is built.
    void Init(Engine::Ref<Interfaces::IShipUnit> unit, Engine::Ref<CollisionRelay> shipInstanceCollisionRelay);

    bool IsBoarding() const { return _unit && _unit->IsBoarded(); }
    /// Says over the player's own ship that it is taken.
    void PlayCapturedAnimation(float duration);

private:
    Engine::Ref<Interfaces::IShipUnit> _unit;
    Engine::Ref<CollisionRelay> _relay;
};

} // namespace Corvane::Crew
