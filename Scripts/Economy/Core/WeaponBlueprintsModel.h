#pragma once

#include "Scripts/Economy/Core/ResourceModel.h"
#include "Scripts/Economy/Core/WeaponBlueprintType.h"
#include "Scripts/Saves/Core/SavesKeys.h"

namespace Corvane::Economy {

/// The record "WeaponBlueprintWallet", and one of its entries.
using WeaponBlueprintSaveData = WalletSaveData<WeaponBlueprintType>;
using WeaponBlueprintSave = WeaponBlueprintSaveData::Entry;

/// The player's weapon blueprints.
class WeaponBlueprintsModel final : public ResourceModel<WeaponBlueprintType> {
public:
    WeaponBlueprintsModel() : ResourceModel(Saves::SavesKeys::WeaponBlueprintWallet) {}
};

} // namespace Corvane::Economy
