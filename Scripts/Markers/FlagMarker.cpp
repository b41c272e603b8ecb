/*
 * Latches a flag as known: once SetKnown has left Unknown, later calls do nothing until OnDespawn
 * resets the state for the pool.
 */
#include "Scripts/Markers/FlagMarker.h"

namespace Corvane::Markers {

using namespace Engine;

void FlagMarker::SetKnown(ShipMarkerState state) {
    if (_state != ShipMarkerState::Unknown) {
        return;
    }
    _state = state;
    iconGO->SetActive(state == ShipMarkerState::Known);
    unknownGO->SetActive(state == ShipMarkerState::Unknown);
}

void FlagMarker::OnDespawn() {
    _state = ShipMarkerState::Unknown;
    UIMarker::OnDespawn();
}

} // namespace Corvane::Markers
