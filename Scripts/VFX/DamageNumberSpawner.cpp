/*
 * Takes a number from the pool for a hit, sets it up, places it and starts its animation. A count
 * of the numbers out for each target picks the offset, and a number's return lowers that count.
 */
#include "Scripts/VFX/DamageNumberSpawner.h"

#include "Scripts/Interfaces/DamageType.h"
#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/Saves/SettingsSave.h"
#include "Scripts/VFX/PoolableDamageNumber.h"

namespace Corvane::VFX {

using namespace Engine;
using Interfaces::DamageType;

void DamageNumberSpawner::Show(Vector3 worldPosition, float amount, DamageType type, Ref<const Object> target) {
    if (pool == nullptr || amount <= 0.0f || !_settingsSave->IsDamageNumbersOn()) {
        return;
    }
    const Ref<PoolableDamageNumber> number = pool->GetFromPool<PoolableDamageNumber>();
    if (!number) {
        return;
    }
    number->Setup(Math::RoundToInt(amount), GetColor(type), target ? TakeSlot(target) : Vector2::Zero);
    // Set before the placing, which may return the number to the pool at once. The slot just taken
    // must be released then too.
    if (target) {
        number->OnReturned = {this, [this, target] { ReleaseSlot(target); }};
    }
    if (number->SetWorldPosition(worldPosition)) {
        number->PlayAnimation(lifetime);
    }
}

Color DamageNumberSpawner::GetColor(DamageType type) const {
    switch (type) {
    case DamageType::Crew:
        return crewColor;
    case DamageType::Fire:
        return fireColor;
    default:
        return physicalColor;
    }
}

Vector2 DamageNumberSpawner::TakeSlot(Ref<const Object> target) {
    const int shown = _activeCountByTarget[target]++;
    // With a depth of 6 the seventh number shares the slot of the first. A depth below 1 never
    // wraps.
    const int slot = maxStackDepth >= 1 ? shown % maxStackDepth : shown;
    // Slots alternate left and right and move outwards: 0, 1, 2, 3 give columns -1, 1, -2, 2. With
    // the default spacing slot 3 sits at x 90, y 60.
    const int column = (slot / 2 + 1) * (slot % 2 == 0 ? -1 : 1);
    return {stackSpacingX * static_cast<float>(column), stackSpacingY * static_cast<float>(slot)};
}

void DamageNumberSpawner::ReleaseSlot(Ref<const Object> target) {
    if (--_activeCountByTarget[target] < 1) {
        _activeCountByTarget.Remove(target);
    }
}

} // namespace Corvane::VFX
