/*
 * Keeps the cannons of one side of a ship, tracks which are ready, and aims and fires them. A
 * cannon enters both lists when it is attached, leaves the ready list in Fire, and returns when it
 * reports a reload. A shot first sends the salvo cannons off together, then lets each of the
 * others pick and check its own target. Init must come before any targeting or sector test, since
 * those use the fire check service without a null check.
 */
#include "Scripts/Ship/Components/ShipSide.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Attachments/ShipSideAttachments.h"
#include "Scripts/Components/Health/HealthComponent.h"
#include "Scripts/Interfaces/IBoardable.h"
#include "Scripts/Interfaces/IHealthObject.h"
#include "Scripts/Weapon/Cannon.h"

#include <algorithm>

namespace Corvane::Ship::Components {

using namespace Engine;
using Weapon::Cannon;

namespace {

/// Stern chasers reach further, to keep pursuers at bay.
constexpr float BackRangeMultiplier = 1.1f;

// Attaching and reloading may both report the same cannon, so a linear search keeps a second entry
// out.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, Ref<T> item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(item);
    }
}

} // namespace

void ShipSide::Init(Ref<Rigidbody> rigidbody, const Weapon::WeaponFireCheckService& fireCheckService) {
    _rigidbody = rigidbody;
    _fireCheckService = &fireCheckService;
}

void ShipSide::Awake() {
    attachments->OnAttached.Add(this, &ShipSide::OnAttached);
}

// Attachments that are not cannons are ignored. A new cannon counts as ready at once, without
// waiting for a reload.
void ShipSide::OnAttached(Attachments::IAttachable& attachable) {
    auto* const cannon = dynamic_cast<Cannon*>(&attachable);
    if (cannon == nullptr) {
        return;
    }
    AddOnce(_cannons, Ref(cannon));
    AddOnce(_readyCannons, Ref(cannon));
    cannon->OnReloaded.Add(this, &ShipSide::OnReloaded);
    // Set before Range is read below, so that the side's reach is taken after the multiplier is in
    // place.
    if (type == ShipSideType::Back) {
        cannon->SetRangeMultiplier(BackRangeMultiplier);
    }
    _maxRange = std::max(_maxRange, cannon->Range());
}

void ShipSide::OnReloaded(Cannon& cannon) {
    AddOnce(_readyCannons, Ref(cannon));
}

// The subscription goes too, or a later reload would put the removed cannon back on the ready
// list.
void ShipSide::TryRemoveWeapon(Cannon& cannon) {
    std::erase(_cannons, Ref(cannon));
    std::erase(_readyCannons, Ref(cannon));
    cannon.OnReloaded.RemoveAll(this);
}

void ShipSide::ClearAll() {
    for (const Ref<Cannon>& cannon : _cannons) {
        // Entries may be empty references by now, as this also runs when the side is destroyed.
        if (cannon) {
            cannon->OnReloaded.RemoveAll(this);
        }
    }
    _cannons.clear();
    _readyCannons.clear();
    _targets.clear();
}

// Left is minus the right axis, Right the right axis, Front the forward axis and Back minus the
// forward axis.
Vector3 ShipSide::GetDirectionVector() const {
    const bool isBroadside = type == ShipSideType::Left || type == ShipSideType::Right;
    const Vector3 axis = isBroadside ? GetTransform().Right() : GetTransform().Forward();
    return type == ShipSideType::Left || type == ShipSideType::Back ? -axis : axis;
}

// Without a body, or without a boardable above it, the side counts as not boarded.
bool ShipSide::IsBoarded() const {
    const auto boardable = _rigidbody ? _rigidbody->GetComponentInParent<Interfaces::IBoardable>() : nullptr;
    return boardable && boardable->IsBoarded();
}

void ShipSide::AddTarget(Ref<Interfaces::IHealthObject> target) {
    AddOnce(_targets, target);
}

// The lowest score wins, and on a tie the target that was added first. Empty references and dead
// targets are skipped; one without a health component must still pass the service's test. The
// result is null if nothing is left.
template <class Score>
Ref<Transform> ShipSide::FindBestTarget(Score score) const {
    Ref<Transform> best;
    float lowest = Math::Infinity;
    for (const auto& target : _targets) {
        const auto health = target ? target->GetHealthComponent() : nullptr;
        if (!target || (health && health->IsDead()) || !_fireCheckService->IsTargetAlive(target->GetTransform())) {
            continue;
        }
        const float value = score(target->GetTransform().Position() - GetTransform().Position());
        if (value < lowest) {
            lowest = value;
            best = target->GetTransform();
        }
    }
    return best;
}

// The score is flat distance times angle off the line. A target 10 units away and 30 degrees off
// scores 300, and loses to one 40 units away and 5 degrees off, which scores 200.
Ref<Transform> ShipSide::GetTargetInLine(Vector3 fireDirection) const {
    return FindBestTarget([fireDirection](Vector3 offset) {
        return offset.Horizontal().Magnitude() * Vector3::Angle(fireDirection, offset.Horizontal().Normalized());
    });
}

// Squared lengths sort like lengths, so no root is needed. Unlike GetTargetInLine, height counts
// here.
Ref<Transform> ShipSide::GetClosestTarget() const {
    return FindBestTarget([](Vector3 offset) { return offset.SqrMagnitude(); });
}

bool ShipSide::IsTargetInSector(Vector3 targetPos, const Data::AttackSector* sector) {
    if (_attackSector == nullptr) {
        _attackSector = sector;
    }
    return IsInSector(targetPos);
}

bool ShipSide::IsInSector(Vector3 targetPos) const {
    // One vector carries both the axis and the reach: its length is _maxRange.
    return _fireCheckService->IsInSector(targetPos, _attackSector, GetTransform().Position(),
                                         GetDirectionVector() * _maxRange, _rigidbody);
}

Weapon::FireCheckResult ShipSide::CheckFire(const Cannon& cannon, Ref<Transform> target,
                                            const Data::AttackSector* sector) const {
    return _fireCheckService->CheckFire(cannon, target, _rigidbody, sector, GetTransform().Position(),
                                        GetDirectionVector() * _maxRange);
}

template <class PickTarget>
bool ShipSide::TryShootCannons(PickTarget pickTarget, const Data::AttackSector* sector) {
    bool hasFired = false;
    // Fire erases from _readyCannons, which would upset a loop over that list.
    _volley = _readyCannons;
    for (const Ref<Cannon>& cannon : _volley) {
        if (cannon->FiresInSalvo()) {
            continue;
        }
        if (const auto check = CheckFire(*cannon, pickTarget(*cannon), sector); check.canFire) {
            Fire(*cannon, check.velocity);
            hasFired = true;
        }
    }
    return hasFired;
}

bool ShipSide::TryShoot() {
    if (!CanShot()) {
        return false;
    }
    // Kept in a variable and tested last below, so that a mortar salvo does not short-circuit the
    // other cannons.
    const bool hasLobbed = TryShootMortars(GetClosestTarget());
    return TryShootCannons([this](const Cannon& cannon) { return GetTargetInLine(cannon.FireDirection()); },
                           _attackSector) ||
           hasLobbed;
}

bool ShipSide::TryShootAt(Ref<Transform> target, const Data::AttackSector* attackSector) {
    // CanShot would also ask for a listed target, which a given target does not need.
    if (_readyCannons.empty() || IsBoarded()) {
        return false;
    }
    const bool hasLobbed = TryShootMortars(target);
    return TryShootCannons([target](const Cannon&) { return target; }, attackSector) || hasLobbed;
}

// All ready salvo cannons fire, or none do. If only the second of three can reach the target, the
// first and third fire with its velocity.
bool ShipSide::TryShootMortars(Ref<Transform> target) {
    _volley = _readyCannons;
    std::erase_if(_volley, [](const Ref<Cannon>& cannon) { return !cannon->FiresInSalvo(); });
    if (!target || _volley.empty() || !IsInSector(target->Position())) {
        return false;
    }
    // A mortar that cannot reach the target by itself borrows the aim of the first that can.
    std::optional<Vector3> fallback;
    for (size_t i = 0; i < _volley.size() && !fallback; ++i) {
        fallback = _volley[i]->TryGetFireVelocity(*target, _rigidbody);
    }
    if (!fallback) {
        return false;
    }
    for (const Ref<Cannon>& mortar : _volley) {
        Fire(*mortar, mortar->TryGetFireVelocity(*target, _rigidbody).value_or(*fallback));
    }
    return true;
}

// The cannon must come from _volley or elsewhere, not by reference from _readyCannons, whose entry
// is erased here.
void ShipSide::Fire(Cannon& cannon, Vector3 velocity) {
    cannon.Fire(velocity);
    std::erase(_readyCannons, Ref(cannon));
    _lastFiredCannon = cannon;
}

} // namespace Corvane::Ship::Components
