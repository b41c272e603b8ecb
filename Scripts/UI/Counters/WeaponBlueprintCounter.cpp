#include "Scripts/UI/Counters/WeaponBlueprintCounter.h"

namespace Corvane::UI::Counters {

using namespace Engine;

void WeaponBlueprintCounter::Add(Economy::WeaponBlueprintType type) {
    if (type != weaponBlueprintType) {
        return;
    }
    if (Model().GetValue(type) == 0) {
        SetCounter(); // Having none is nothing to show off.
    } else {
        ResourceCounter::Add(type);
    }
}

} // namespace Corvane::UI::Counters
