/*
 * Mounts cannons on the ship's sides, gives them aims, refills the sides' target lists every frame
 * and fires on joystick release. Mounting an item goes through Equip and Unequip, while the two
 * ClearAndEquip methods ignore the saves and use EquipFirstFreeSpot. Cannons are taken from a pool
 * and returned to it, but aims are created and destroyed here, so _aims has to stay in step with
 * what is mounted. Construct must run before Awake, which already needs the joystick.
 */
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"

#include "Engine/Scene/Transform.h"
#include "Scripts/Attachments/ShipSideAttachments.h"
#include "Scripts/CustomJoystick/CustomJoystick.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/VibrationController.h"
#include "Scripts/PoolingSystem/WeaponsPool.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Ship/Components/Aim/LineAim.h"
#include "Scripts/Ship/Components/Aim/MortarAim.h"
#include "Scripts/Ship/Components/ShipSide.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Units/UnitEntity.h"
#include "Scripts/Weapon/Mortar.h"

#include <algorithm>

namespace Corvane::Units::Player::Components {

using namespace Engine;
using Corvane::Data::ItemData;
using Ship::Components::Aim;
using Ship::Components::MortarAim;
using Ship::Components::ShipSide;
using Weapon::Cannon;
using Weapon::Data::CannonModel;

namespace {

// Tier decides and level only breaks ties: tier 1 at level 9 is weaker than tier 2 at level 0.
// Equal cannons are not weaker than each other.
bool IsWeaker(const Cannon& cannon, const Cannon& other) {
    return std::pair(cannon.Model()->tier, cannon.Level()) < std::pair(other.Model()->tier, other.Level());
}

} // namespace

// Null for a placement without a spot, which lets Unequip accept the result of a failed lookup.
Ref<Cannon> PlayerFireComponent::Placement::MountedCannon() const {
    return spot != nullptr ? side->attachments->GetAttached(spot->id).As<Cannon>() : nullptr;
}

void PlayerFireComponent::Construct(Sounds::AudioManager& audioManager,
                                    Weapon::WeaponFireCheckService& fireCheckService,
                                    const Game::VibrationController& vibrationController,
                                    Units::Data::UnitsRegistry& unitsRegistry, const Game::GameSettings& gameSettings,
                                    CustomJoystick& joystick, const Saves::ShipsSave& shipsSave,
                                    const Saves::WeaponsSave& weaponsSave) {
    ShipFireComponent::Construct(audioManager, fireCheckService);
    _vibrationController = &vibrationController;
    _unitsRegistry = &unitsRegistry;
    _gameSettings = &gameSettings;
    _joystick = joystick;
    _shipsSave = &shipsSave;
    _weaponsSave = &weaponsSave;
}

void PlayerFireComponent::Awake() {
    _joystick->OnReleased.Add(this, &PlayerFireComponent::Shot);
}

void PlayerFireComponent::Init(const Units::Data::UnitModel* model, Ref<Rigidbody> rigidbody, UnitEntity& self,
                               const Ship::Data::ShipModel& shipModel, Ship::ShipController& shipInstance) {
    // Set before the base Init, so that an override called from there, such as InitWeapon, finds
    // the ship model that Equip reads.
    _shipModel = &shipModel;
    _self = self;
    ShipFireComponent::Init(model, rigidbody, shipInstance);
}

void PlayerFireComponent::InitWeapon() {
    _maxFireRadius = 0.0f;
    const auto ship = _shipsSave->GetSelectedShipData();
    if (!ship) {
        return;
    }
    // Ships and weapons come from the cloud as separate records, so an entry may name what is not there.
    const auto& owned = _weaponsSave->OwnedWeapons();
    for (const auto& entry : ship->equipment) {
        const auto item =
            std::ranges::find_if(owned, [&entry](const auto& weapon) { return weapon->guid == entry->guid; });
        const Placement placement = FindSlot(entry->slotID);
        // An entry is skipped when its weapon is not owned, its slot is not on this ship or the
        // side is full. If two entries name one slot and the side still has room, the later one
        // replaces the earlier.
        if (item != owned.end() && placement.spot != nullptr && !placement.side->attachments->IsFull()) {
            Equip(placement, **item);
        }
    }
}

void PlayerFireComponent::Update() {
    if (_isInitialized) {
        UpdateTargets();
    }
}

void PlayerFireComponent::UpdateTargets() {
    float radius = 0.0f;
    // The longest range serves one query for all sides, and each side then narrows the result.
    // With ranges of 30 and 50 the query uses 50, and a unit 40 away from both sides can only
    // become a target of the second.
    for (const auto& [type, side] : _sides) {
        side->ClearTargets();
        radius = std::max(radius, side->MaxRange());
    }
    _unitsRegistry->GetUnitsInRadius(*_self, radius, _targetsBuffer);
    for (const Ref<UnitEntity>& unit : _targetsBuffer) {
        if (!unit || !IsFairGame(*unit)) {
            continue;
        }
        const Vector3 position = unit->GetTransform().Position();
        for (const auto& [type, side] : _sides) {
            const bool isInRange =
                (position - side->GetTransform().Position()).SqrMagnitude() <= side->MaxRange() * side->MaxRange();
            if (isInRange && !side->Cannons().empty() && side->IsTargetInSector(position, &_shipModel->attackSector)) {
                side->AddTarget(unit);
            }
        }
    }
}

bool PlayerFireComponent::IsFairGame(const UnitEntity& unit) const {
    return _fireCheckService->IsTargetAlive(unit.GetTransform()) && !_self->IsAlly(&unit);
}

bool PlayerFireComponent::CanShot() const {
    return std::ranges::any_of(_sides, [](const auto& entry) { return entry.second->CanShot(); });
}

void PlayerFireComponent::Shot() {
    // Disabling the component does not drop the joystick subscription, so a release can still
    // arrive here and has to be turned away.
    if (!_isInitialized || !IsEnabled() || _self->GetHealthComponent()->IsDead()) {
        return;
    }
    Ref<Cannon> lastFired;
    for (const auto& [type, side] : _sides) {
        // Every side gets its try, but the volley gives one vibration and one sound, taken from
        // the last side that fired.
        if (side->TryShoot()) {
            lastFired = side->LastFiredCannon();
        }
    }
    if (lastFired) {
        _vibrationController->Vibrate(Platform::HapticPreset::MediumImpact);
        PlayShotSound(*lastFired);
    }
}

// The first match wins, so slot IDs must be unique across the sides. The result points into the
// side's own spot list and must not outlive it.
PlayerFireComponent::Placement PlayerFireComponent::FindSlot(std::string_view slotId) const {
    for (const auto& [type, side] : _sides) {
        for (const AttachmentSpot& spot : side->attachments->spots) {
            if (spot.id == slotId) {
                return {side, &spot};
            }
        }
    }
    return {};
}

// Goes by the save as it is now, not by what is mounted. If the entry leaves the save before
// TryRemoveWeapon is called, nothing is found and the cannon stays.
PlayerFireComponent::Placement PlayerFireComponent::FindSavedSlot(std::string_view guid) const {
    if (const auto ship = _shipsSave->GetSelectedShipData()) {
        for (const auto& entry : ship->equipment) {
            if (entry->guid == guid) {
                return FindSlot(entry->slotID);
            }
        }
    }
    return {};
}

// A free spot ends the search at once, even after weaker cannons were seen. Otherwise the weakest
// wins, the first one among equals. Only occupied spots are stored in weakest, so its cannon can
// be dereferenced; a ship without spots gives an empty placement.
PlayerFireComponent::Placement PlayerFireComponent::FindFreeOrWeakestSlot() const {
    Placement weakest;
    for (const auto& [type, side] : _sides) {
        for (const AttachmentSpot& spot : side->attachments->spots) {
            const Placement placement{side, &spot};
            const auto cannon = placement.MountedCannon();
            if (!cannon) {
                return placement;
            }
            if (weakest.spot == nullptr || IsWeaker(*cannon, *weakest.MountedCannon())) {
                weakest = placement;
            }
        }
    }
    return weakest;
}

const AttachmentSpot* PlayerFireComponent::ReplaceWeapon(const ItemData& newItem) {
    return Equip(FindFreeOrWeakestSlot(), newItem);
}

const AttachmentSpot* PlayerFireComponent::ReplaceWeaponByGUID(std::string_view guid, const ItemData& newItem) {
    return Equip(FindSavedSlot(guid), newItem);
}

void PlayerFireComponent::TryRemoveWeapon(std::string_view guid) {
    Unequip(FindSavedSlot(guid));
}

const AttachmentSpot* PlayerFireComponent::Equip(const Placement& placement, const ItemData& item) {
    const CannonModel* const model = _gameSettings->GetWeaponByID(item.id);
    // The new cannon is taken before the old one is removed, so an unknown item, a missing spot or
    // a failed take leaves the mount as it was. It also means the old cannon cannot be the one
    // reused.
    const auto cannon = placement.spot != nullptr && model != nullptr ? TakeCannon(*model) : nullptr;
    if (!cannon) {
        return nullptr;
    }
    Unequip(placement);
    Mount(*cannon, *model, item.level, *placement.side, *placement.spot, &_shipModel->attackSector);
    AddAim(*placement.side, *cannon);
    return placement.spot;
}

void PlayerFireComponent::Unequip(const Placement& placement) {
    const auto cannon = placement.MountedCannon();
    if (!cannon) {
        return;
    }
    // The aims let go first and the return to the pool comes last, because from then on the cannon
    // may be handed to another mount.
    ReleaseAims(*cannon);
    placement.side->attachments->Detach(placement.spot->id);
    placement.side->TryRemoveWeapon(*cannon);
    ReturnCannon(*cannon);
}

void PlayerFireComponent::ClearAllCannons() {
    for (const auto& [type, side] : _sides) {
        // Needs the sides' cannon lists, so it has to run before ReturnAllCannons.
        for (const Ref<Cannon>& cannon : side->Cannons()) {
            ReleaseAims(*cannon);
        }
    }
    ReturnAllCannons();
}

void PlayerFireComponent::ClearAndEquipCannonsOnAllSides(const CannonModel& weaponModel) {
    ClearAllCannons();
    for (const auto& [type, side] : _sides) {
        EquipFirstFreeSpot(*side, weaponModel);
    }
    // Comes after mounting: aims created while the component is off start inactive, and OnEnable
    // then switches them on.
    SetEnabled(true);
}

void PlayerFireComponent::ClearAndEquipSingleCannon(const CannonModel& weaponModel, Ship::ShipSideType sideType) {
    // The old cannons are gone even if the side is missing or nothing can be mounted; in that case
    // the enabled state stays as it was.
    ClearAllCannons();
    if (const auto side = GetSide(sideType); side && EquipFirstFreeSpot(*side, weaponModel)) {
        SetEnabled(true);
    }
}

bool PlayerFireComponent::EquipFirstFreeSpot(ShipSide& side, const CannonModel& weaponModel) {
    const AttachmentSpot* const spot = side.attachments->GetFirstFreeSpot();
    const auto source = weaponsPool->GetPrefab(weaponModel.GetWeaponType());
    if (spot == nullptr || !source) {
        return false;
    }
    auto cannon = TakeCannon(weaponModel);
    // Unlike Equip, which gives up here, this builds a new cannon from the prefab and calls
    // OnSpawn itself.
    if (!cannon) {
        cannon = Ref(source.Instantiate()).As<Cannon>();
        cannon->OnSpawn();
    }
    Mount(*cannon, weaponModel, 0, side, *spot, &_shipModel->attackSector);
    CreateAim(lineAimTemplate, side, *cannon);
    return true;
}

// Other cannons get a line aim each, while salvo weapons share one circle per side: two mortars on
// one side make one aim holding both.
void PlayerFireComponent::AddAim(ShipSide& side, Cannon& cannon) {
    if (!cannon.FiresInSalvo()) {
        CreateAim(lineAimTemplate, side, cannon);
        return;
    }
    const auto shared = std::ranges::find_if(
        _aims, [&side](const Ref<Aim>& aim) { return aim->Side() == &side && aim.As<MortarAim>(); });
    const Ref<Aim> circle = shared != _aims.end() ? *shared : Ref(CreateAim(mortarAimTemplate, side, cannon));
    // The reference cast throws for anything but a Mortar, so only mortars may report that they
    // fire in salvo.
    circle.As<MortarAim>()->AddMortar(dynamic_cast<Weapon::Mortar&>(cannon));
}

Aim& PlayerFireComponent::CreateAim(const Template<Aim>& source, ShipSide& side, Cannon& cannon) {
    Aim& aim = source.Instantiate(GetTransform().Root());
    aim.Init(side, cannon);
    // SetAimsSuppressed and SetAimsActive reach only aims already in the list, so a new one must
    // pick up both states here.
    aim.SetSuppressed(_areAimsSuppressed);
    aim.GetGameObject().SetActive(IsEnabled());
    _aims.emplace_back(aim);
    return aim;
}

void PlayerFireComponent::ReleaseAims(Cannon& cannon) {
    std::erase_if(_aims, [&cannon](const Ref<Aim>& aim) {
        // An aim that is not yet spent stays in the list, which lets a shared circle outlast one
        // of its mortars.
        const bool isSpent = aim->Release(cannon);
        if (isSpent) {
            aim->GetGameObject().SetActive(false);
            aim->GetGameObject().Destroy();
        }
        return isSpent;
    });
}

void PlayerFireComponent::SetAimsSuppressed(bool isSuppressed) {
    _areAimsSuppressed = isSuppressed;
    for (const Ref<Aim>& aim : _aims) {
        aim->SetSuppressed(isSuppressed);
    }
}

void PlayerFireComponent::SetAimsActive(bool isActive) {
    for (const Ref<Aim>& aim : _aims) {
        if (aim) {
            aim->GetGameObject().SetActive(isActive);
        }
    }
}

} // namespace Corvane::Units::Player::Components
