#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Corvane::Interfaces {
class IDamageable;
}

namespace Corvane::Units {
class UnitEntity;
}

namespace Corvane::Units::Data {
class UnitsRegistry;
}

namespace Corvane::Crew {

/// Keeps track of the ships around the player that could come to be boarded, and of which are near enough for it.
/// It looks five times a second, from Init on.
class BoardingTargetSelector final : public Engine::Component {
public:
    using UnitRef = Engine::Ref<Units::UnitEntity>;

    Engine::Event<UnitRef> OnUnitAdded;
    Engine::Event<UnitRef> OnUnitRemoved; ///< The unit may be gone.
    Engine::Event<UnitRef> OnUnitEnteredDockingRange;
    Engine::Event<UnitRef> OnUnitLeftDockingRange; ///< Not for a unit that is removed.

    float dockingDistance = 4.0f; ///< From centre to centre.
    float detectionRadius = 100.0f;

    void Construct(Units::Data::UnitsRegistry& unitsRegistry) { _unitsRegistry = &unitsRegistry; }
    void Init(Engine::Ref<Interfaces::IDamageable> self) { _self = self; }

    bool IsUnitInDockingRange(UnitRef target) const;

private:
    void Update() override;

    void AddNewUnits();
    void RemoveLostUnits();
    void UpdateDockingRange();

    Units::Data::UnitsRegistry* _unitsRegistry = nullptr;
    Engine::Ref<Interfaces::IDamageable> _self;
    std::vector<UnitRef> _allDetectedUnits;
    std::vector<UnitRef> _currentFrameUnits;
    std::vector<UnitRef> _unitsInDockingRange;
    float _scanTimer = 0.0f;
};

} // namespace Corvane::Crew
