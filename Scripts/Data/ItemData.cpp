/*
 * Switches an item to another cannon model and announces it through one event that serves all
 * items.
 */
#include "Scripts/Data/ItemData.h"

#include "Engine/Scene/PerRun.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::Data {

using namespace Engine;

Event<const ItemData&>& ItemData::OnEvolved() {
    struct Evolved : Event<const ItemData&> {};
    return PerRun<Evolved>();
}

void ItemData::Evolve(const Weapon::Data::CannonModel& target) {
    model = &target;
    id = target.id;
    level = 0;
    // Raised last, so that handlers see the new model, id and level together.
    OnEvolved().Raise(*this);
}

} // namespace Corvane::Data
