/*
 * Decides from position, timer and homeward mark together; the query itself clears the mark, which
 * is why that member is mutable.
 */
#include "Scripts/Units/Enemies/EnemyZoneTracker.h"

#include "Engine/Scene/Transform.h"
#include "Scripts/Interfaces/IShipSpawner.h"

namespace Corvane::Units::Enemies {

using namespace Engine;

bool EnemyZoneTracker::IsInZone(const Transform& transform, const Interfaces::IShipSpawner* spawner) const {
    if (spawner == nullptr) {
        return true;
    }
    const float home = spawner->ReturnRadius() * HomeShare;
    // With a return radius of 100, a ship sent home must come within 80.
    if (_isHomeward && (transform.Position() - spawner->HomeTransform().Position()).SqrMagnitude() <= home * home) {
        _isHomeward = false;
    }
    return spawner->IsWithinReturnRadius(transform.Position()) && !_returnTimer.IsRunning() && !_isHomeward;
}

} // namespace Corvane::Units::Enemies
