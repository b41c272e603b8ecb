#include "Scripts/Units/Enemies/EnemyZoneTracker.h"

#include "Scripts/Interfaces/IShipSpawner.h"

namespace Corvane::Units::Enemies {

using namespace Engine;

bool EnemyZoneTracker::IsInZone(const Transform& transform, const Interfaces::IShipSpawner* spawner) const {
    return spawner == nullptr || (spawner->IsWithinReturnRadius(transform.Position()) && !_returnTimer.IsRunning());
}

} // namespace Corvane::Units::Enemies
