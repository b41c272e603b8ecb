/*
 * Ties a unit to one faction and answers from the model how it looks and whom it regards as a
 * friend. Init comes first, since the icon and the relations go by the faction it stores.
 */
#include "Scripts/Factions/FactionModule.h"

#include "Scripts/Factions/Data/FactionsModel.h"
#include "Scripts/Ship/Components/Flag.h"
#include "Scripts/Ship/Components/SailsVisualizer.h"
#include "Scripts/Ship/ShipController.h"

namespace Corvane::Factions {

using namespace Engine;

void FactionModule::Init(Faction faction, Ref<Ship::ShipController> shipInstance, Ref<Game::Wind> wind) {
    _faction = faction;
    const Data::FactionData* const look = (*_factionsModel)[faction];
    // The faction is already stored, so relations work for a unit without a ship too.
    if (!shipInstance || look == nullptr) {
        return;
    }
    if (shipInstance->sailsController) {
        shipInstance->sailsController->InitSetSailColor(look->color);
    }
    if (shipInstance->flag) {
        shipInstance->flag->Init(look->flag, wind.Get());
    }
}

Sprite FactionModule::GetMarkerIcon() const {
    const Data::FactionData* const look = (*_factionsModel)[_faction];
    return look != nullptr ? look->flag : Sprite();
}

RelationType FactionModule::RelationTo(Faction other) const {
    // The unit's own faction is friendly whatever the matrix holds.
    return other == _faction ? RelationType::Friendly : _factionsModel->relationsMatrix(_faction, other);
}

} // namespace Corvane::Factions
