/*
 * Finds a weapon's evolution branches and tier visuals, and fills its base stats and upgrade
 * levels from a matching sheet row.
 */
#include "Scripts/Weapon/Data/CannonModel.h"

#include "Scripts/Weapon/Data/WeaponUIVisualSettings.h"

namespace Corvane::Weapon::Data {

using namespace Engine;

// Matches by address. The result points into evolutionBranches, so changing that vector can
// invalidate it.
const WeaponEvolutionBranch* CannonModel::GetBranchByModel(const CannonModel* model) const {
    for (const WeaponEvolutionBranch& branch : evolutionBranches) {
        if (branch.evolvedWeapon == model) {
            return &branch;
        }
    }
    return nullptr;
}

Color CannonModel::GetWeaponTierColor() const {
    return weaponUiVisSettings->weaponTierColor.at(tier);
}

Sprite CannonModel::GetWeaponTierFrame() const {
    return weaponUiVisSettings->weaponTierFrame.at(tier);
}

Sprite CannonModel::GetTypeIcon() const {
    return weaponUiVisSettings->weaponTypeIcon.At(Type());
}

void CannonModel::ParseData(const CsvRow& row) {
    if (Strings::ToLowerAscii(row.GetOr<std::string>("weapon", "")) != Strings::ToLowerAscii(GetWeaponType().Name())) {
        return;
    }
    // EditTraits is virtual, so a decorator passes these writes on to the model it selects.
    Traits& traits = EditTraits();
    for (const auto& [stat, column] : StatsSystem::Data::WeaponUpgradeConfig::UpgradeEffectKeys) {
        if (const std::optional<float> value = SheetParser::TryParseProperty<float>(row, column)) {
            traits.baseStats[stat] = *value;
        }
    }
    // Must follow the loop, since it takes the base stats just read.
    traits.upgradeConfig.ParseData(row, traits.baseStats);
}

} // namespace Corvane::Weapon::Data
