/*
 * Builds every weapon model from three tables in the constructor. The weapons come first, because
 * the rows for lobbed mortars and for evolutions look up by id the models that the first table has
 * made. Each weapon's row adds a model, gives its family's pool a template for the gun, and fills
 * in firing, offer and traits. The catalogue owns the models one by one on the heap, so the plain
 * pointers between them, and those handed to the settings, hold as its lists grow but not beyond
 * its own life. A row that does not fit ends the loading with an error about its cell.
 */
#include "Content/Weapons/WeaponCatalogue.h"

#include "Content/Effects/EffectCatalogue.h"
#include "Content/Weapons/WeaponTemplates.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Weapon/Cannon.h"
#include "Scripts/Weapon/Projectiles/CannonBall.h"

namespace Content {

using namespace Engine;
using namespace Corvane::Weapon::Data;
using Corvane::Economy::CurrencyType;
using Corvane::Economy::WeaponBlueprintType;
using StatsSystem::Data::WeaponStatType;
using StatsSystem::Data::WeaponUpgradeConfig;

namespace {

constexpr int BallsMadeAhead = 16;
// The length of this list also sets the range of tiers that ReadOffer accepts: six colours, so 0
// to 5. A seventh colour would call for a picture "TierFrames/Tier6" too.
constexpr std::array TierColors{Color::Hex(0xB4BCC8), Color::Hex(0x5CC85A), Color::Hex(0x48A0F0),
                                Color::Hex(0xB068F0), Color::Hex(0xFF9A30), Color::Hex(0xF04848)};

// The bound itself is refused. With a bound of 0, a cooldown of 0 fails, and the least count of
// projectiles is 1.
template <class T>
T GetAbove(const CsvRow& row, std::string_view column, T bound) {
    const T value = row.Get<T>(column);
    if (value <= bound) {
        row.Fail(column, fmt::format("expected more than {}", bound));
    }
    return value;
}

void FillUiSettings(WeaponUIVisualSettings& settings) {
    for (const Color color : TierColors) {
        // The number is the count of colours so far, so the frame must be named before its colour
        // is added. The other way round, the first would be Tier1 and the last Tier6.
        settings.weaponTierFrame.emplace_back(fmt::format("TierFrames/Tier{}", settings.weaponTierColor.size()));
        settings.weaponTierColor.push_back(color);
    }
    for (const CannonType family : EnumValues<CannonType>) {
        settings.weaponTypeIcon[family] = Sprite("CannonTypes/" + ToString(family));
    }
}

/// ParseData passes over a cell that it cannot read, so a slip of the pen is caught here first.
void CheckDamageAndLevels(const CsvRow& row) {
    // The values are dropped, since the reads serve only to fail on a bad cell. Damage must be
    // above zero, while crew damage need only be a number.
    GetAbove(row, "damage", 0.0f);
    row.Get<float>("crew damage");
    for (const auto& [stat, column] : WeaponUpgradeConfig::UpgradeEffectKeys) {
        row.GetOr(column, 0.0f);
        row.GetOr(std::string(column) + " bonus", 0.0f);
    }
    for (const auto* column : {"max level", "base price, coins", "price increase, flat"}) {
        row.Get<int>(column);
    }
}

// Title, description, range and the rest are set after ParseData, so what stands here wins over
// anything it put in the same fields. For a mortar this is called on its variants, not on the
// model in the list.
void ReadTraits(CannonModel& weapon, const CsvRow& row) {
    CheckDamageAndLevels(row);
    weapon.ParseData(row);
    CannonModel::Traits& traits = weapon.EditTraits();
    traits.title = row.Get<std::string>("title");
    traits.description = row.Get<std::string>("description");
    traits.projectileType = row.Get<ProjectileType>("projectile");
    traits.effects = &PerRun<EffectCatalogue>().EffectsOf(weapon.Type());
    traits.baseStats[WeaponStatType::Range] = GetAbove(row, "range", 0.0f);
    traits.baseStats[WeaponStatType::ProjectileSpeed] = GetAbove(row, "projectile speed", 0.0f);
}

void ReadFiring(CannonModel& weapon, const CsvRow& row) {
    weapon.cooldown = GetAbove(row, "cooldown", 0.0f);
    weapon.projectilesCount = GetAbove(row, "projectiles", 0);
    weapon.projectileScale = GetAbove(row, "projectile scale", 0.0f);
    row.Read("projectile delay", weapon.delayBetweenProjectiles);
    row.Read("extra aim width", weapon.aimWidthMultiplier);
}

void ReadOffer(CannonModel& weapon, const CsvRow& row) {
    weapon.tier = row.Get<int>("tier");
    // The signed size keeps this comparison with an int free of conversions. A tier of 6 fails
    // with "expected 0 to 5".
    if (weapon.tier < 0 || weapon.tier >= std::ssize(TierColors)) {
        row.Fail("tier", fmt::format("expected 0 to {}", TierColors.size() - 1));
    }
    weapon.presentInShop = row.Get<bool>("in shop");
    weapon.currency = row.Get<CurrencyType>("currency");
    weapon.price = GetAbove(row, "price", 0);
    weapon.locationsRange = {row.Get<int>("first location"), row.Get<int>("last location")};
    const std::string picture = "Cannons/" + weapon.id;
    // A weapon without a picture of its own is shown with the icon of its type.
    weapon.icon = Sprite::Exists(picture) ? Sprite(picture) : weapon.GetTypeIcon();
}

} // namespace

// The projectile templates keep a reference to projectilesPool and the weapons a pointer to
// uiSettings. Both are members, so the catalogue has to stay where it was built.
WeaponCatalogue::WeaponCatalogue() {
    weaponsPool.name = "WeaponsPool";
    projectilesPool.name = "ProjectilesPool";
    projectilesPool.pool.poolSize = BallsMadeAhead;
    for (const ProjectileType type : EnumValues<ProjectileType>) {
        projectilesPool.pool.SetPrefab(type, ProjectileTemplate(type, projectilesPool));
    }
    // This comes before the tables, as a weapon's row may already ask for the icon of its type.
    FillUiSettings(uiSettings);

    for (const CsvRow& row : CsvTable::Load("Tables/Weapons.csv")) {
        AddWeapon(row);
    }
    for (const CsvRow& row : CsvTable::Load("Tables/LobbedMortars.csv")) {
        auto* const mortar = dynamic_cast<MortarModelDecorator*>(&RequireEditable(row, "weapon"));
        if (mortar == nullptr) {
            row.Fail("weapon", "expected a mortar");
        }
        // AddWeapon has pointed both ways of firing at one variant. This row replaces the high one
        // alone, and a mortar without a row here keeps the same traits for both.
        mortar->highTrajectoryModel = &AddMortarVariant(*mortar, row);
    }
    for (const CsvRow& row : CsvTable::Load("Tables/WeaponEvolutions.csv")) {
        AddEvolution(row);
    }
}

// The settings get borrowed pointers, so the catalogue must outlive their use. Nothing is cleared
// first: a second call on the same settings would list each weapon twice.
void WeaponCatalogue::AddTo(Corvane::Game::GameSettings& settings) {
    for (const auto& weapon : _weapons) {
        settings.availableWeapon.push_back(weapon.get());
        if (auto* const mortar = dynamic_cast<MortarCannonModel*>(weapon.get())) {
            mortar->gameSettings = &settings;
        }
    }
}

// Mortar variants carry the id of their mortar but sit in a separate list, so a search by id gives
// the mortar itself.
CannonModel* WeaponCatalogue::FindEditable(std::string_view id) const {
    const auto found = std::ranges::find_if(_weapons, [id](const auto& weapon) { return weapon->id == id; });
    return found != _weapons.end() ? found->get() : nullptr;
}

CannonModel& WeaponCatalogue::RequireEditable(const CsvRow& row, std::string_view column) const {
    const auto id = row.Get<std::string>(column);
    CannonModel* const weapon = FindEditable(id);
    if (weapon == nullptr) {
        row.Fail(column, fmt::format("there is no weapon \"{}\"", id));
    }
    return *weapon;
}

// The family is told by whether the id names a value of its enum. An id of another family changes
// nothing, so AddWeapon can simply try them in turn.
template <class Model, class Kind>
void WeaponCatalogue::AddIfOfFamily(const std::string& id, PoolingSystem::MappedPool<Kind>& pool) {
    if (const auto kind = ParseEnum<Kind>(id)) {
        auto weapon = std::make_unique<Model>();
        weapon->name = weapon->id = id;
        weapon->type = *kind;
        weapon->weaponUiVisSettings = &uiSettings;
        // The template is made while the model is still held here, because the next line moves it
        // into the list.
        pool.SetPrefab(*kind, CannonTemplate(*weapon, projectilesPool));
        _weapons.push_back(std::move(weapon));
    }
}

void WeaponCatalogue::AddWeapon(const CsvRow& row) {
    const auto id = row.Get<std::string>("weapon");
    if (Find(id) != nullptr) {
        row.Fail("weapon", fmt::format("\"{}\" is listed twice", id));
    }
    AddIfOfFamily<MediumCannonModel>(id, weaponsPool.midCannons);
    AddIfOfFamily<LongCannonModel>(id, weaponsPool.longCannons);
    AddIfOfFamily<FireCannonModel>(id, weaponsPool.fireCannons);
    AddIfOfFamily<MortarModelDecorator>(id, weaponsPool.mortarCannons);
    AddIfOfFamily<GrapeshotCannonModel>(id, weaponsPool.grapeshotCannons);
    AddIfOfFamily<MultiCannonModel>(id, weaponsPool.multiCannons);

    // An id that fitted none of the families has added no model, and it is this lookup that
    // reports it.
    CannonModel& weapon = RequireEditable(row, "weapon");
    ReadFiring(weapon, row);
    ReadOffer(weapon, row);
    if (auto* const mortar = dynamic_cast<MortarModelDecorator*>(&weapon)) {
        // A mortar takes its firing and offer itself but leaves its traits to a variant, which at
        // first serves both trajectories.
        mortar->noChangesModel = mortar->highTrajectoryModel = &AddMortarVariant(*mortar, row);
    } else {
        ReadTraits(weapon, row);
    }
}

// The variant copies just the name, id and type. Its burst and traits come from the row, so a row
// for a lobbed mortar must fill the trait columns again in full.
MortarCannonModel& WeaponCatalogue::AddMortarVariant(const MortarCannonModel& mortar, const CsvRow& row) {
    MortarCannonModel& variant = *_mortarVariants.emplace_back(std::make_unique<MortarCannonModel>());
    variant.name = variant.id = mortar.id;
    variant.type = mortar.type;
    variant.aoeRadius = GetAbove(row, "burst radius", 0.0f);
    variant.aoeForce = row.Get<float>("burst force");
    ReadTraits(variant, row);
    return variant;
}

void WeaponCatalogue::AddEvolution(const CsvRow& row) {
    CannonModel& from = RequireEditable(row, "from");
    CannonModel& to = RequireEditable(row, "to");
    // A weapon has at most one predecessor, and tiers must rise along a branch, so evolutions can
    // neither loop nor lead a weapon to itself. Tier 1 to tier 3 is accepted, 2 to 2 is not.
    if (to.previousWeapon != nullptr || to.tier <= from.tier) {
        row.Fail("to", "expected a weapon of a higher tier that nothing else evolves into");
    }
    to.previousWeapon = &from;
    WeaponEvolutionBranch& branch = from.evolutionBranches.emplace_back();
    branch.evolvedWeapon = &to;
    for (const CurrencyType currency : EnumValues<CurrencyType>) {
        // The column is the currency's name in lower case. A currency without a cell adds no
        // price, and one with a cell must cost more than 0.
        if (const std::string column = Strings::ToLowerAscii(EnumName(currency)); row.Has(column)) {
            branch.currencyPrices[currency] = GetAbove(row, column, 0);
        }
    }
    if (row.Has("blueprint")) {
        branch.blueprintPrices[row.Get<WeaponBlueprintType>("blueprint")] = GetAbove(row, "blueprints", 0);
    }
}

std::vector<const CannonModel*> WeaponCatalogue::RequireList(const CsvRow& row, std::string_view column) const {
    std::vector<const CannonModel*> guns;
    for (const std::string& id : Strings::Split(row.GetOr<std::string>(column, "-"), ' ')) {
        guns.push_back(Find(id));
        // Find gives null for "-" as well, and that null is kept to hold the spot: "Mid_1 - Mid_1"
        // gives a gun, null and a gun.
        if (guns.back() == nullptr && id != "-") {
            row.Fail(column, fmt::format("there is no weapon called \"{}\"", id));
        }
    }
    return guns;
}

} // namespace Content
