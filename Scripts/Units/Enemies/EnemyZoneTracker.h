#pragma once

#include "Scripts/Utils/Timer.h"

namespace Engine {
class Transform;
}

namespace Corvane::Interfaces {
class IShipSpawner;
}

namespace Corvane::Units::Enemies {

/// Says whether a ship is in its zone. One that was found outside counts as outside for a while longer, and until it
/// is well inside again, so that it does not dither at the edge: turned back at the edge, a chaser would otherwise
/// take up the chase again as soon as the while was over, and go round and round between the two.
class EnemyZoneTracker {
public:
    static constexpr float ReturnSeconds = 5.0f;
    /// Of the zone's radius, within which a ship sent home counts as back.
    static constexpr float HomeShare = 0.8f;

    EnemyZoneTracker() { StopReturnTimer(); }

    void Update() { _returnTimer.Update(false); }
    void ResetReturnTimer() {
        _returnTimer.Reset();
        _isHomeward = true;
    }
    void StopReturnTimer() {
        _returnTimer.Stop();
        _isHomeward = false;
    }
    /// True without a spawner.
    bool IsInZone(const Engine::Transform& transform, const Interfaces::IShipSpawner* spawner) const;

private:
    Utils::Timer _returnTimer{ReturnSeconds};
    mutable bool _isHomeward = false; ///< Since it was last found outside, until it is well inside.
};

} // namespace Corvane::Units::Enemies
