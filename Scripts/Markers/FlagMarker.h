#pragma once

#include "Scripts/Markers/UIMarker.h"

namespace Corvane::Markers {

enum class ShipMarkerState { Known, Unknown };

/// A ship's flag at the screen's edge. It cannot be made out until the player has once come near.
class FlagMarker final : public UIMarker {
public:
    Engine::Ref<Engine::GameObject> iconGO;
    Engine::Ref<Engine::GameObject> unknownGO;

    /// A known flag stays known.
    void SetKnown(ShipMarkerState state);
    void OnDespawn() override;

private:
    ShipMarkerState _state = ShipMarkerState::Unknown;
};

} // namespace Corvane::Markers
