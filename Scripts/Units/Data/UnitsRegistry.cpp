/*
 * Keeps the units in play and the player, and answers who is near whom. Units come and go through
 * RegisterUnit and UnregisterUnit, while the player is held apart from the list and is forgotten
 * only by Clear. Entries can turn empty when a unit is destroyed, so the searches test each one
 * before using it.
 */
#include "Scripts/Units/Data/UnitsRegistry.h"

#include "Scripts/Extensions/FloatExtensions.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/UnitEntity.h"

namespace Corvane::Units::Data {

using namespace Engine;

void UnitsRegistry::Clear() {
    _units.clear();
    _player = nullptr;
}

void UnitsRegistry::RegisterUnit(UnitEntity& unit) {
    // Registering twice adds no second entry, so a search cannot report a unit twice.
    if (std::ranges::find(_units, Ref(unit)) == _units.end()) {
        _units.emplace_back(unit);
    }
    if (unit.GetGameObject().CompareTag("Player")) {
        _player = unit;
    }
}

void UnitsRegistry::UnregisterUnit(UnitEntity& unit) {
    std::erase(_units, Ref(unit));
}

Ref<Player::PlayerController> UnitsRegistry::GetPlayerController() const {
    return _player ? _player->GetComponent<Corvane::Units::Player::PlayerController>() : nullptr;
}

Ref<UnitEntity> UnitsRegistry::TryGetUnit(const Transform* transform) const {
    const auto found = std::ranges::find_if(
        _units, [transform](const Ref<UnitEntity>& unit) { return unit && &unit->GetTransform() == transform; });
    return found != _units.end() ? *found : nullptr;
}

void UnitsRegistry::GetUnitsInRadius(const Interfaces::IDamageable& origin, float radius, UnitList& result) const {
    result.clear();
    // Room for all at once, rather than a step at a time as a battle closes in.
    result.reserve(_units.size());
    const Vector3 center = origin.GetTransform().Position();
    for (const Ref<UnitEntity>& unit : _units) {
        // Comparing squares spares a root: with radius 10, a unit offset by (6, 0, 8) is in, as 36
        // + 64 = 100.
        if (unit && unit.Get() != &origin &&
            (unit->GetTransform().Position() - center).SqrMagnitude() <= FloatExtensions::GetSqr(radius)) {
            result.push_back(unit);
        }
    }
}

float UnitsRegistry::GetSqrDistanceToPlayer(const Interfaces::IDamageable& origin) const {
    // Infinity makes any "nearer than" test fail when there is no player.
    return _player ? (origin.GetTransform().Position() - _player->GetTransform().Position()).SqrMagnitude()
                   : Math::Infinity;
}

} // namespace Corvane::Units::Data
