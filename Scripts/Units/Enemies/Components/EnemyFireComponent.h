#pragma once

#include "Scripts/Ship/Components/ShipFireComponent.h"

namespace Corvane::Units::Data {
class AIUnitModel;
struct SideWeapons;
} // namespace Corvane::Units::Data

namespace Corvane::Units::Enemies::Components {

/// The guns of an enemy ship: it mounts those of its kind, knows which side bears on its target, and fires that side
/// when told to.
class EnemyFireComponent final : public Ship::Components::ShipFireComponent {
public:
    /// Also picks the side to fire from. The target may be empty.
    void SetTarget(Engine::Ref<Engine::Transform> target);
    Engine::Ref<Engine::Transform> CurrentTarget() const { return _currentTarget; }
    /// Empty when no side can reach the target.
    Engine::Ref<Ship::Components::ShipSide> PreferredSide() const { return _preferredSide; }

    void TryShootAt(Engine::Transform& target);

private:
    void InitWeapon() override;

    const Data::AIUnitModel& Model() const;
    void ArmSide(Ship::Components::ShipSide& side, const Data::SideWeapons& weapons);
    Engine::Ref<Ship::Components::ShipSide> GetPreferredSide(const Engine::Transform& target) const;

    Engine::Ref<Ship::Components::ShipSide> _preferredSide;
    Engine::Ref<Engine::Transform> _currentTarget;
};

} // namespace Corvane::Units::Enemies::Components
