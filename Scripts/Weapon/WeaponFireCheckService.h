#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"

#include <string_view>

namespace Engine {
class Transform;
class Rigidbody;
} // namespace Engine

namespace Corvane::Ship::Data {
struct AttackSector;
}

namespace Corvane::Weapon {

class Cannon;

/// Whether a cannon may fire, and how.
struct FireCheckResult {
    bool canFire = false;
    Engine::Vector3 velocity; ///< In the world.
    std::string_view failReason;

    static FireCheckResult Fail(std::string_view reason) { return {false, {}, reason}; }
    static FireCheckResult Success(Engine::Vector3 velocity) { return {true, velocity, {}}; }
};

/// The one test that ships, forts and aim lines all run before a cannon fires. The owner's body and the sector are
/// optional.
class WeaponFireCheckService final {
public:
    /// False for a target that is gone, dead, boarded or waiting to be boarded.
    bool IsTargetAlive(Engine::Ref<Engine::Transform> target) const;

    /// The owner's velocity is added to baseDirection, so the sector of a moving ship leans towards its course.
    bool IsInSector(Engine::Vector3 targetPos, const Ship::Data::AttackSector* sector, Engine::Vector3 originPos,
                    Engine::Vector3 baseDirection, Engine::Ref<Engine::Rigidbody> ownerRigidbody) const;

    FireCheckResult CheckFire(const Cannon& cannon, Engine::Ref<Engine::Transform> target,
                              Engine::Ref<Engine::Rigidbody> ownerRigidbody, const Ship::Data::AttackSector* sector,
                              Engine::Vector3 originPos, Engine::Vector3 baseDirection) const;
};

} // namespace Corvane::Weapon
