/*
 * Arms one part of a fort and works its guns. InitBuildingWeapons spreads the models over the
 * attachment spots, Update swivels the guns towards the target frame by frame, and TryShoot fires
 * those that are ready and pass the fire check. Both read the same gun list and target, so nothing
 * turns or fires until guns are mounted and a target is set.
 */
#include "Scripts/Units/Enemies/Components/BuildingFireComponent.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Attachments/ShipSideAttachments.h"
#include "Scripts/Weapon/Cannon.h"
#include "Scripts/Weapon/WeaponFireCheckService.h"

namespace Corvane::Units::Enemies::Components {

using namespace Engine;
using Weapon::Cannon;
using Weapon::Data::CannonModel;

void BuildingFireComponent::InitBuildingWeapons(std::span<const CannonModel* const> cannonModels, int level,
                                                const Ship::Data::AttackSector& sector, Ref<Hurtbox> originHurtbox) {
    // Guns from an earlier call go back first, so calling this again replaces the battery instead
    // of adding to it. The sector and hurtbox are stored before the mounting loop because
    // MountOnSpot passes them to the guns.
    ReturnAllCannons();
    _isInitialized = true;
    _attackSector = &sector;
    _originHurtbox = originHurtbox;
    _rigidbody = GetComponentInParent<Rigidbody>();
    if (cannonModels.empty()) {
        return;
    }
    // Two models over five spots are laid out as 0, 1, 0, 1, 0. The early return above also keeps
    // this modulo from dividing by zero.
    for (size_t index = 0; index < spots->spots.size(); ++index) {
        if (const CannonModel* const model = cannonModels[index % cannonModels.size()]) {
            MountOnSpot(*model, level, spots->spots[index]);
        }
    }
}

void BuildingFireComponent::TryShoot() {
    if (!_target) {
        return;
    }
    Ref<Cannon> lastFired;
    // Guns are checked one by one from their own position and direction, so some may fire while
    // others hold. Keeping just the last one gives a single sound per call, however many went off.
    for (const Ref<Cannon>& cannon : _cannons) {
        if (!cannon->IsReady()) {
            continue;
        }
        const Transform& mount = cannon->GetTransform();
        const auto check = _fireCheckService->CheckFire(*cannon, _target, _rigidbody, _attackSector, mount.Position(),
                                                        mount.Forward());
        if (check.canFire) {
            cannon->Fire(check.velocity);
            lastFired = cannon;
        }
    }
    if (lastFired) {
        PlayShotSound(*lastFired);
    }
}

void BuildingFireComponent::Update() {
    if (_target) {
        for (const Ref<Cannon>& cannon : _cannons) {
            RotateCannonTowardsTarget(*cannon);
        }
    }
}

void BuildingFireComponent::ReturnAllCannons() {
    for (const Ref<Cannon>& cannon : _cannons) {
        ReturnCannon(*cannon);
    }
    _cannons.clear();
    _maxFireRadius = 0.0f;
}

void BuildingFireComponent::MountOnSpot(const CannonModel& model, int level, const AttachmentSpot& spot) {
    const Ref<Cannon> cannon = TakeCannon(model);
    if (!cannon) {
        return;
    }
    cannon->Init(model, level, spot.deck, _attackSector, _originHurtbox, /*isOnBuilding=*/true);
    cannon->Attach(GetTransform(), spot.position, spot.rotation);
    cannon->GetTransform().SetLocalScale(Vector3::One * weaponsScaleMultiplier);
    _cannons.push_back(cannon);
    _maxFireRadius = std::max(_maxFireRadius, cannon->Range());
}

void BuildingFireComponent::RotateCannonTowardsTarget(const Cannon& cannon) const {
    const Vector3 direction = cannon.GetTransform().InverseTransformPoint(cannon.GetAimPosition(*_target)).Normalized();
    // A target at the gun's own origin gives no direction to look along, so the swivel stays as it
    // is.
    if (direction == Vector3::Zero) {
        return;
    }
    // Half the arc lies on either side of rest: a limit of 45 allows 22.5 degrees, so a target 60
    // degrees off leaves the gun at 22.5.
    const Quaternion look =
        Quaternion::RotateTowards(Quaternion::Identity, Quaternion::LookRotation(direction), aimAngleLimit * 0.5f);
    Transform& swivel = cannon.RotateContainer();
    // Covers a share of the remaining angle: speed 5 and a frame of 0.02 s give a tenth, so the
    // swivel slows as it closes in.
    swivel.SetLocalRotation(Quaternion::Slerp(swivel.LocalRotation(), look, Time::DeltaTime() * aimSpeed));
}

} // namespace Corvane::Units::Enemies::Components
