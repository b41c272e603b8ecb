/*
 * Lends the player a weapon by mounting it, noting it in the selected ship's equipment and adding
 * it to the owned weapons. Undo finds it in all three places by the item's guid.
 */
#include "Scripts/StatusEffects/TempWeaponEffect.h"

#include "Scripts/Attachments/AttachmentSpot.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"

namespace Corvane::StatusEffects {

using namespace Engine;
using Equipment = Saves::ShipSaveData::EquipmentData;

TempWeaponEffect::TempWeaponEffect(ItemPtr item, float duration, FireRef fireComponent, Saves::WeaponsSave& weaponsSave,
                                   Saves::ShipsSave& shipsSave, std::string saveGuid)
    : TimedEffect(duration, std::move(saveGuid)),
      _item(std::move(item)),
      _fireComponent(fireComponent),
      _weaponsSave(&weaponsSave),
      _shipsSave(&shipsSave) {}

bool TempWeaponEffect::TryToApply(Units::UnitEntity&) {
    const AttachmentSpot* const spot = _fireComponent->ReplaceWeapon(*_item);
    const auto ship = _shipsSave->GetSelectedShipData();
    // Without a spot or a selected ship no equipment entry is written, but the weapon still
    // becomes owned and the effect counts as applied.
    if (spot != nullptr && ship) {
        // A slot has one entry: an existing one is overwritten with the new guid, and a missing
        // one is appended.
        Saves::FindOrAppendEntry(ship->equipment, &Equipment::slotID, spot->id).guid = _item->guid;
    }
    _weaponsSave->Add(_item);
    SerializationExtensions::Save(*_shipsSave);
    return true;
}

void TempWeaponEffect::Undo() {
    _fireComponent->TryRemoveWeapon(_item->guid);
    _weaponsSave->RemoveWeaponByGUID(_item->guid);
    const auto ship = _shipsSave->GetSelectedShipData();
    // The ships save is written only if a mount was really erased.
    if (ship && std::erase_if(ship->equipment, [this](const auto& mount) { return mount->guid == _item->guid; }) > 0) {
        SerializationExtensions::Save(*_shipsSave);
    }
}

} // namespace Corvane::StatusEffects
