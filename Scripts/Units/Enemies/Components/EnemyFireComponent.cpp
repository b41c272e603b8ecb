/*
 * Mounts an enemy ship's guns side by side from its model and picks the side that engages the
 * target. InitWeapon fills the sides and records the longest range, SetTarget chooses a side with
 * their help, and TryShootAt fires that side without choosing again. As the ships move the choice
 * is not updated by itself, so SetTarget has to be called again to renew it.
 */
#include "Scripts/Units/Enemies/Components/EnemyFireComponent.h"

#include "Engine/Scene/Transform.h"
#include "Scripts/Attachments/ShipSideAttachments.h"
#include "Scripts/Ship/Components/ShipSide.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Weapon/Cannon.h"
#include "Scripts/Weapon/Data/CannonModel.h"

#include <algorithm>

namespace Corvane::Units::Enemies::Components {

using namespace Engine;
using Ship::Components::ShipSide;

const Data::AIUnitModel& EnemyFireComponent::Model() const {
    return static_cast<const Data::AIUnitModel&>(*_model);
}

void EnemyFireComponent::InitWeapon() {
    // A pooled ship may still hold the target and side of its last life, so both are dropped
    // before new guns are mounted.
    SetTarget(nullptr);
    _maxFireRadius = 0.0f;
    for (const Data::SideWeapons& weapons : Model().sideWeapons) {
        if (const Ref<ShipSide> side = GetSide(weapons.side)) {
            ArmSide(*side, weapons);
        }
    }
}

void EnemyFireComponent::ArmSide(ShipSide& side, const Data::SideWeapons& weapons) {
    const std::vector<AttachmentSpot>& spots = side.attachments->spots;
    for (const auto& [spotId, cannonModel] : weapons.weapons) {
        const auto spot = std::ranges::find(spots, spotId, &AttachmentSpot::id);
        // A weapon with no model, an id that this side lacks, or a side that is already full is
        // passed over silently, and the loop goes on with the rest.
        if (cannonModel == nullptr || spot == spots.end() || side.attachments->IsFull()) {
            continue;
        }
        if (const Ref<Weapon::Cannon> cannon = TakeCannon(*cannonModel)) {
            Mount(*cannon, *cannonModel, Model().weaponsLevel, side, *spot, &Model().shipModel->attackSector);
            _maxFireRadius =
                std::max(_maxFireRadius, cannonModel->BaseStats().GetOr(StatsSystem::Data::WeaponStatType::Range));
        }
    }
}

void EnemyFireComponent::SetTarget(Ref<Transform> target) {
    _currentTarget = target;
    _preferredSide = target ? GetPreferredSide(*target) : nullptr;
}

Ref<ShipSide> EnemyFireComponent::GetPreferredSide(const Transform& target) const {
    // A side that has the target in its sector wins over one that is merely near enough.
    for (const auto& [type, side] : _sides) {
        if (side->IsTargetInSector(target.Position(), &Model().shipModel->attackSector)) {
            return side;
        }
    }
    // The fallback takes the first side in map order, not the nearest, and leaves out the stern.
    // The reach is that of the ship's longest gun, which may be mounted on another side.
    for (const auto& [type, side] : _sides) {
        if (type != Ship::ShipSideType::Back &&
            Vector3::Distance(side->GetTransform().Position(), target.Position()) <= _maxFireRadius) {
            return side;
        }
    }
    return nullptr;
}

void EnemyFireComponent::TryShootAt(Transform& target) {
    // The last fired cannon is read only once the side reports a shot, so there is one to
    // dereference.
    if (IsEnabled() && _preferredSide && _preferredSide->TryShootAt(target, &Model().shipModel->attackSector)) {
        PlayShotSound(*_preferredSide->LastFiredCannon());
    }
}

} // namespace Corvane::Units::Enemies::Components
