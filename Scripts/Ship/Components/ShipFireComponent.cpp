/*
 * Links a ship's sides to the pool that its cannons come from and go back to. Construct must run
 * before Init, which hands the fire check service to each side and ends by calling the subclass's
 * InitWeapon. There a subclass can take cannons with TakeCannon and place them with Mount.
 * ReturnAllCannons undoes this, side by side, and Disable runs it before switching the component
 * off.
 */
#include "Scripts/Ship/Components/ShipFireComponent.h"

#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Attachments/ShipSideAttachments.h"
#include "Scripts/Components/Hurtbox.h"
#include "Scripts/PoolingSystem/WeaponsPool.h"
#include "Scripts/Ship/Components/ShipSelector.h"
#include "Scripts/Ship/Components/ShipSide.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/Weapon/Cannon.h"
#include "Scripts/Weapon/Data/WeaponEffectsSet.h"

namespace Corvane::Ship::Components {

using namespace Engine;
using Weapon::Cannon;
using Weapon::Data::CannonModel;

namespace {

constexpr float MaxBroadsideYaw = 20.0f;

} // namespace

void ShipFireComponent::Construct(Sounds::AudioManager& audioManager,
                                  Weapon::WeaponFireCheckService& fireCheckService) {
    _audioManager = &audioManager;
    _fireCheckService = &fireCheckService;
}

void ShipFireComponent::Init(const Units::Data::UnitModel* model, Ref<Rigidbody> rigidbody,
                             ShipController& shipInstance) {
    _isInitialized = true;
    _model = model;
    _rigidbody = rigidbody;
    _sides = shipInstance.sides;
    for (const auto& [type, side] : _sides) {
        side->Init(rigidbody, *_fireCheckService);
    }
    // Has to be set before InitWeapon, because Mount passes it to each cannon.
    _originHurtbox = shipInstance.hurtbox;
    InitWeapon();
}

Ref<Cannon> ShipFireComponent::TakeCannon(const CannonModel& model) const {
    return weaponsPool->GetFromPool<Cannon>(model.GetWeaponType());
}

void ShipFireComponent::Mount(Cannon& cannon, const CannonModel& model, int level, ShipSide& side,
                              const AttachmentSpot& spot, const Data::AttackSector* sector) {
    cannon.Init(model, level, spot.deck, sector, _originHurtbox, /*isOnBuilding=*/false);
    side.attachments->Attach(cannon, spot.id);
    // Bow, stern and other sides skip the turn, as does a hull with no ShipSelector above the side
    // or no collider on it.
    const auto hull = side.GetComponentInParent<ShipSelector>();
    if ((side.type == ShipSideType::Left || side.type == ShipSideType::Right) && hull && hull->collider) {
        cannon.AimTowardsCenter(MaxBroadsideYaw, *hull->collider, side.type == ShipSideType::Right);
    }
    // This only grows: ranges of 30, 50 and 40 leave 50. Returning a single cannon does not lower
    // it; ReturnAllCannons sets it back to 0.
    _maxFireRadius = std::max(_maxFireRadius, model.BaseStats().GetOr(StatsSystem::Data::WeaponStatType::Range));
}

void ShipFireComponent::ReturnCannon(Cannon& cannon) const {
    // The weapon type is the pool key, the same one that TakeCannon asks with.
    weaponsPool->ReturnToPool(cannon, cannon.Model()->GetWeaponType());
}

void ShipFireComponent::ReturnAllCannons() {
    for (const auto& [type, side] : _sides) {
        // Everything comes off the side, but only cannons go back to this pool.
        for (const auto& attachable : side->attachments->DetachAll()) {
            if (const auto cannon = attachable.As<Cannon>()) {
                ReturnCannon(*cannon);
            }
        }
        side->ClearAll();
    }
    _maxFireRadius = 0.0f;
}

void ShipFireComponent::ResetCannonsCooldown() {
    for (const auto& [type, side] : _sides) {
        for (const Ref<Cannon>& cannon : side->Cannons()) {
            cannon->ForceReady();
        }
    }
}

void ShipFireComponent::Disable() {
    // The call is virtual, so a subclass's own clearing up runs here too.
    ReturnAllCannons();
    SetEnabled(false);
}

void ShipFireComponent::PlayShotSound(const Cannon& cannon) const {
    const auto* const effects = cannon.Model()->Effects();
    // A model without effects, or whose shot has no sound, falls back to the common cannon sound.
    if (effects != nullptr && effects->shot.sound != nullptr) {
        _audioManager->PlaySound(effects->shot.sound, GetTransform().Position(), this);
    } else {
        _audioManager->PlayFxSound(Sounds::SoundFxType::CannonShot, GetTransform().Position(), this);
    }
}

} // namespace Corvane::Ship::Components
