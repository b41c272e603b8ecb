#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Crew/BoardingParty.h"

namespace Engine {
class Rigidbody;
}

namespace Corvane::Crew {

/// Ropes two ships together for a boarding, and takes their helms away meanwhile. A missing ship is left alone.
class BoardingDockingService final : public Engine::Component {
public:
    /// Hauls them side by side in that many seconds. The rope stays until RemoveJoints.
    Engine::Routine ExecuteDocking(ShipRef initiator, ShipRef target, float duration);
    Engine::Routine ExecuteSpringJointDocking(ShipRef initiator, ShipRef target,
                                              Engine::Ref<Engine::Rigidbody> initiatorRoot,
                                              Engine::Ref<Engine::Rigidbody> targetRoot, float duration);

    void SetControllerInputEnabled(ShipRef unit, bool enabled) const;
    void SetControllerKinematic(ShipRef unit, bool isKinematic) const;
    /// Cuts every rope that this ship has thrown. Its anchor holds.
    void RemoveJoints(ShipRef unit) const;
};

} // namespace Corvane::Crew
