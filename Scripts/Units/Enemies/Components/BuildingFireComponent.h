#pragma once

#include "Scripts/Ship/Components/ShipFireComponent.h"

#include <span>
#include <vector>

namespace Corvane::Attachments {
class ShipSideAttachments;
}

namespace Corvane::Units::Enemies::Components {

/// The guns on one part of a fort. Each swivels after the target by itself, and fires when that is in its sector.
class BuildingFireComponent final : public Ship::Components::ShipFireComponent {
public:
    Engine::Ref<Attachments::ShipSideAttachments> spots;
    float aimAngleLimit = 45.0f; ///< Degrees from one end of a gun's swivel to the other.
    float aimSpeed = 5.0f;       ///< Per second.
    float weaponsScaleMultiplier = 1.0f;

    /// The models repeat over the spots; a null one leaves its spot empty. The sector must outlive the guns.
    void InitBuildingWeapons(std::span<const Weapon::Data::CannonModel* const> cannonModels, int level,
                             const Ship::Data::AttackSector& sector, Engine::Ref<Hurtbox> originHurtbox);
    void SetTarget(Engine::Ref<Engine::Transform> target) { _target = target; }
    void TryShoot();

    const std::vector<Engine::Ref<Weapon::Cannon>>& Cannons() const { return _cannons; }

private:
    void Update() override;
    void InitWeapon() override {}
    void ReturnAllCannons() override;

    void MountOnSpot(const Weapon::Data::CannonModel& model, int level, const AttachmentSpot& spot);
    void RotateCannonTowardsTarget(const Weapon::Cannon& cannon) const;

    const Ship::Data::AttackSector* _attackSector = nullptr;
    std::vector<Engine::Ref<Weapon::Cannon>> _cannons;
    Engine::Ref<Engine::Transform> _target;
};

} // namespace Corvane::Units::Enemies::Components
