#pragma once

#include "Scripts/Utils/Timer.h"

namespace Engine {
class Transform;
}

namespace Corvane::Interfaces {
class IShipSpawner;
}

namespace Corvane::Units::Enemies {

/// Says whether a ship is in its zone. One that was found outside counts as outside for a while longer, so that it
/// does not dither at the edge.
class EnemyZoneTracker {
public:
    static constexpr float ReturnSeconds = 5.0f;

    EnemyZoneTracker() { StopReturnTimer(); }

    void Update() { _returnTimer.Update(false); }
    void ResetReturnTimer() { _returnTimer.Reset(); }
    void StopReturnTimer() { _returnTimer.Stop(); }
    /// True without a spawner.
    bool IsInZone(const Engine::Transform& transform, const Interfaces::IShipSpawner* spawner) const;

private:
    Utils::Timer _returnTimer{ReturnSeconds};
};

} // namespace Corvane::Units::Enemies
