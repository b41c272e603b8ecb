#pragma once

#include "Scripts/Weapon/Cannon.h"

namespace Corvane::Weapon {

/// Fires shells that burst. Under MortarsType::Rounded it lobs them straight at its target, whichever way it faces,
/// with some scatter; otherwise it aims like any cannon.
class Mortar final : public Cannon {
public:
    static constexpr float ScatterRadius = 5.0f; ///< Of the launch velocity, in units a second.

    bool FiresInSalvo() const override;
    Engine::Vector3 GetAimPosition(const Engine::Transform& target) const override;
    void Fire(Engine::Vector3 velocity) override;

    /// Where a shell without scatter would meet the sea.
    std::optional<Engine::Vector3> TryGetLandingPosition(const Engine::Transform& target,
                                                         Engine::Ref<Engine::Rigidbody> ownRigidbody) const;

private:
    std::optional<Engine::Vector3> SolveVelocity(Engine::Vector3 point, float speed) const override;
    Engine::Vector3 GetTargetPos(const Engine::Transform& target, Engine::Vector3 shipVelocity) const override;
    bool CanReach(const Engine::Transform&) const override { return true; }

    /// Seconds until a shell that leaves with this upward speed meets the sea.
    std::optional<float> TryCalcFlightTime(float verticalSpeed) const;
    Engine::Vector3 LeadTarget(const Engine::Transform& target, const Engine::Rigidbody& targetBody,
                               float seconds) const;
    static Engine::Vector3 ApplyScatter(Engine::Vector3 velocity);
};

} // namespace Corvane::Weapon
