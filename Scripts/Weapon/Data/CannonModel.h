#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/DataAsset.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Helpers/BallisticMode.h"
#include "Scripts/StatsSystem/Data/WeaponUpgradeConfig.h"
#include "Scripts/UI/Shop/Items/IShopItemData.h"
#include "Scripts/Utils/SheetParser.h"
#include "Scripts/Weapon/Data/CannonType.h"
#include "Scripts/Weapon/Data/ProjectileType.h"
#include "Scripts/Weapon/Data/WeaponEvolutionBranch.h"

namespace Corvane::Weapon::Data {

class WeaponEffectsSet;
class WeaponUIVisualSettings;

/// Location ids, both included.
struct WeaponLocationsRange {
    int min = 0;
    int max = 0;
};

/// A kind of weapon: how it fires, what it costs, and what it can become.
class CannonModel : public Engine::DataAsset,
                    public UI::Shop::Items::IShopItemData,
                    public SheetParser::ISheetSerializable {
public:
    /// What a mortar may take from another model. Read it through the methods below.
    struct Traits {
        std::string title;
        std::string description = "Some description";
        ProjectileType projectileType = ProjectileType::Default;
        const WeaponEffectsSet* effects = nullptr;
        StatsSystem::Data::WeaponStats baseStats; ///< At level 0.
        StatsSystem::Data::WeaponUpgradeConfig upgradeConfig;
    };

    const WeaponUIVisualSettings* weaponUiVisSettings = nullptr;
    std::string id; ///< Saves store it.
    bool presentInShop = true;
    Engine::Sprite icon;
    int tier = 0;
    Economy::CurrencyType currency = Economy::CurrencyType::Coins;
    int price = 100;
    int caliber = 0;
    float projectileScale = 1.5f;
    float aimWidthMultiplier = 0.0f; ///< Added to the aim line's width of 1.
    float cooldown = 3.0f;           ///< Seconds to reload.
    int projectilesCount = 0;        ///< In one shot.
    float delayBetweenProjectiles = 0.0f;
    WeaponLocationsRange locationsRange; ///< Where the armory offers it.
    std::vector<WeaponEvolutionBranch> evolutionBranches;
    const CannonModel* previousWeapon = nullptr;

    const std::string& Title() const override { return GetTraits().title; }
    const std::string& Description() const override { return GetTraits().description; }
    const StatsSystem::Data::IUpgradeEffect* PrimaryEffect() const override { return nullptr; }
    ProjectileType GetProjectileType() const { return GetTraits().projectileType; }
    const WeaponEffectsSet* Effects() const { return GetTraits().effects; }
    const StatsSystem::Data::WeaponStats& BaseStats() const { return GetTraits().baseStats; }
    const StatsSystem::Data::WeaponUpgradeConfig& UpgradeConfig() const { return GetTraits().upgradeConfig; }

    virtual const Traits& GetTraits() const { return _traits; }

    /// For authoring.
    virtual Traits& EditTraits() { return _traits; }

    /// Its family.
    virtual CannonType Type() const = 0;

    /// Its key in the weapons pool.
    virtual Engine::EnumKey GetWeaponType() const = 0;

    virtual Helpers::BallisticMode GetBallisticMode() const { return Helpers::BallisticMode::Low; }
    virtual float AoeRadius() const { return 0.0f; }
    virtual float AoeForce() const { return 0.0f; }

    /// Null when it cannot become that.
    const WeaponEvolutionBranch* GetBranchByModel(const CannonModel* model) const;

    Engine::Color GetWeaponTierColor() const;
    Engine::Sprite GetWeaponTierFrame() const;
    Engine::Sprite GetTypeIcon() const;

    /// Reads the damage and the levels from the row whose "weapon" names it.
    void ParseData(const Engine::CsvRow& row) override;

private:
    Traits _traits;
};

/// A weapon of the family whose members are the values of Kind.
template <CannonType Family, Engine::ScopedEnum Kind>
class FamilyCannonModel : public CannonModel {
public:
    Kind type{};

    CannonType Type() const override { return Family; }
    Engine::EnumKey GetWeaponType() const override { return type; }
};

class MediumCannonModel final : public FamilyCannonModel<CannonType::Medium, MediumCannonType> {};
class LongCannonModel final : public FamilyCannonModel<CannonType::Long, LongCannonType> {};
class FireCannonModel final : public FamilyCannonModel<CannonType::Fire, FireCannonType> {};
class GrapeshotCannonModel final : public FamilyCannonModel<CannonType::Grapeshot, GrapeshotCannonType> {};
class MultiCannonModel final : public FamilyCannonModel<CannonType::Multi, MultiCannonType> {};

} // namespace Corvane::Weapon::Data
