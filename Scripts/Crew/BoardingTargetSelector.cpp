/*
 * Scans for ships around its own unit and turns what changed since the last scan into events. Each
 * scan refills one list, compares it with the units already known, and then measures the distance
 * to those known units. The order matters: a new unit is announced before its docking range is
 * judged, and a lost one is dropped before its distance would be taken.
 */
#include "Scripts/Crew/BoardingTargetSelector.h"

#include "Engine/Scene/Time.h"
#include "Scripts/Crew/BoardingParty.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Units/UnitEntity.h"

namespace Corvane::Crew {

using namespace Engine;
using UnitRef = BoardingTargetSelector::UnitRef;

namespace {

constexpr float ScanInterval = 0.2f; ///< Seconds.

bool Contains(const std::vector<UnitRef>& units, UnitRef unit) {
    return std::ranges::find(units, unit) != units.end();
}

// A unit that is no ship fails the cast and is left out, as is a dead one. A ship that dies
// between two scans is therefore reported as removed by the next.
bool IsWorthTracking(UnitRef unit) {
    const ShipRef ship = unit.As<Interfaces::IShipUnit>();
    return ship && !ship->IsDead() && (ship->IsBoardable() || BoardingParty::IsCrewed(*ship));
}

} // namespace

bool BoardingTargetSelector::IsUnitInDockingRange(UnitRef target) const {
    return Contains(_unitsInDockingRange, target);
}

void BoardingTargetSelector::Update() {
    if (!_self) {
        return;
    }
    _scanTimer -= Time::DeltaTime();
    if (_scanTimer > 0.0f) {
        return;
    }
    // Set afresh, not added to, so a frame of 0.5 seconds brings one scan and not two.
    _scanTimer = ScanInterval;
    _unitsRegistry->GetUnitsInRadius(*_self, detectionRadius, _currentFrameUnits);
    std::erase_if(_currentFrameUnits, std::not_fn(IsWorthTracking));
    AddNewUnits();
    RemoveLostUnits();
    UpdateDockingRange();
}

void BoardingTargetSelector::AddNewUnits() {
    for (const UnitRef& unit : _currentFrameUnits) {
        if (!Contains(_allDetectedUnits, unit)) {
            _allDetectedUnits.push_back(unit);
            OnUnitAdded.Raise(unit);
        }
    }
}

void BoardingTargetSelector::RemoveLostUnits() {
    // Walks from the back, so an erase does not shift the indexes still to be visited. The unit
    // leaves both lists before the event, so a listener that asks no longer finds it in docking
    // range.
    for (size_t index = _allDetectedUnits.size(); index-- > 0;) {
        if (const UnitRef unit = _allDetectedUnits[index]; !Contains(_currentFrameUnits, unit)) {
            std::erase(_allDetectedUnits, unit);
            std::erase(_unitsInDockingRange, unit);
            OnUnitRemoved.Raise(unit);
        }
    }
}

void BoardingTargetSelector::UpdateDockingRange() {
    for (const UnitRef& unit : _allDetectedUnits) {
        const bool isInRange = BoardingParty::Distance(*_self, *unit) <= dockingDistance;
        // Only a crossing raises an event: with a dockingDistance of 4, a ship that comes from 5
        // to 3 and stays there enters once.
        if (isInRange == IsUnitInDockingRange(unit)) {
            continue;
        }
        if (isInRange) {
            _unitsInDockingRange.push_back(unit);
            OnUnitEnteredDockingRange.Raise(unit);
        } else {
            std::erase(_unitsInDockingRange, unit);
            OnUnitLeftDockingRange.Raise(unit);
        }
    }
}

} // namespace Corvane::Crew
