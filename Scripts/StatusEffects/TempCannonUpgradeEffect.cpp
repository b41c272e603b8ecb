/*
 * Turns an owned weapon into another model in place, and back again when the effect is removed.
 * Both directions go through Become, which changes the item, swaps the mounted weapon and saves.
 * The item's guid stays the same throughout, and it is what ties the record, the mount and this
 * effect together.
 */
#include "Scripts/StatusEffects/TempCannonUpgradeEffect.h"

#include "Scripts/Saves/Core/SerializationExtensions.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::StatusEffects {

using namespace Engine;

TempCannonUpgradeEffect::TempCannonUpgradeEffect(ItemPtr item, const CannonModel& originalModel, int originalLevel,
                                                 const CannonModel& buffedModel, int buffedLevel, float duration,
                                                 FireRef fireComponent, Saves::WeaponsSave& weaponsSave,
                                                 std::string saveGuid)
    : TimedEffect(duration, std::move(saveGuid)),
      _item(std::move(item)),
      _originalModel(&originalModel),
      _originalLevel(originalLevel),
      _buffedModel(&buffedModel),
      _buffedLevel(buffedLevel),
      _fireComponent(fireComponent),
      _weaponsSave(&weaponsSave) {}

const std::string& TempCannonUpgradeEffect::OriginalModelID() const {
    return _originalModel->id;
}

bool TempCannonUpgradeEffect::TryToApply(Units::UnitEntity&) {
    Become(*_buffedModel, _buffedLevel);
    return true;
}

void TempCannonUpgradeEffect::Become(const CannonModel& model, int level) {
    // Cloud data may have replaced the record's items since the loan began.
    if (ItemPtr owned = Saves::FindEntry(_weaponsSave->OwnedWeapons(), &Corvane::Data::ItemData::guid, _item->guid)) {
        _item = std::move(owned);
    }
    _item->model = &model;
    _item->id = model.id;
    _item->level = level;
    // The item must carry its new model and level by now, since it is what the weapon is replaced
    // from.
    _fireComponent->ReplaceWeaponByGUID(_item->guid, *_item);
    // The save holds the better cannon while the loan runs, so the original model and level must
    // be kept apart from the item.
    SerializationExtensions::Save(*_weaponsSave);
}

} // namespace Corvane::StatusEffects
