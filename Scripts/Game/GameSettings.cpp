/*
 * Looks up ships and weapons in the catalogue, and moves the tunables between the defaults, the
 * live values inherited from RemoteTunables, and the remote configuration. ApplyRemoteConfig
 * resets the live values before it reads, so nothing from an earlier configuration lingers.
 * GetRemoteConfigDefaults hands out the default fields, whatever the live values are at the time.
 */
#include "Scripts/Game/GameSettings.h"

#include "Engine/Scene/Random.h"
#include "Scripts/Services/Cloud/RemoteConfigKeys.h"
#include "Scripts/Services/Cloud/RemoteConfigService.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::Game {

using namespace Engine;
using Ship::Data::ShipModel;
using Weapon::Data::CannonModel;
namespace Keys = Services::Cloud::RemoteConfigKeys;

namespace {

template <class Model>
const Model* FindById(const std::vector<const Model*>& models, std::string_view id) {
    // Reads the id through each pointer, so the list must not hold a null. Where two models share
    // an id, the first is found.
    const auto found = std::ranges::find(models, id, &Model::id);
    return found != models.end() ? *found : nullptr;
}

} // namespace

const CannonModel* GameSettings::GetWeaponByID(std::string_view id) const {
    return FindById(availableWeapon, id);
}

const ShipModel* GameSettings::GetShipByID(std::string_view id) const {
    return FindById(availableShips, id);
}

const CannonModel* GameSettings::GetRandomWeaponByTier(int tier) const {
    // A copy, since the other tiers are struck out of it and the catalogue must stay whole.
    std::vector<const CannonModel*> candidates = availableWeapon;
    std::erase_if(candidates, [tier](const CannonModel* weapon) { return weapon->tier != tier; });
    // With weapons of tiers 1, 2 and 2, a call for tier 2 draws between two of them, and a call
    // for tier 3 returns null.
    return candidates.empty() ? nullptr : candidates[Random::Index(candidates.size())];
}

void GameSettings::ResetToDefaults() {
    // Replaces just the inherited part of the object. The names must follow the order of the
    // struct's declaration, and a tunable left out would take its initialiser there instead of its
    // default field.
    static_cast<RemoteTunables&>(*this) = {
        .boardingLootTables = boardingLootTablesDefault,
        .boardingCrewChance = boardingCrewChanceDefault,
        .boardingType = boardingTypeDefault,
        .mortarsType = mortarsTypeDefault,
        .globalHealthMultiplier = globalHealthMultiplierDefault,
        .enemyDamageMultiplier = enemyDamageMultiplierDefault,
        .playerHullRegenMultiplier = playerHullRegenMultiplierDefault,
        .coinDropMultiplier = coinDropMultiplierDefault,
        .crewPowerRand = crewPowerRandDefault,
        .grapeshotCrewDamageMultiplier = grapeshotCrewDamageMultiplierDefault,
        .isAlternativeControlEnabled = alternativeControlDefault,
        .isEnterPortOldMethod = enterPortOldMethodDefault,
    };
}

void GameSettings::ApplyRemoteConfig(const Services::Cloud::RemoteConfigService& service) {
    // The type of the live field picks the getter, so changing a field's type also changes how its
    // key is read.
    const auto read = [&service]<class Value>(std::string_view key, Value& live) {
        if constexpr (std::is_same_v<Value, float>) {
            live = service.TryGetFloat(key).value_or(live);
        } else if constexpr (std::is_same_v<Value, bool>) {
            live = service.TryGetBool(key).value_or(live);
        } else {
            // Integers and enumerations end up here, the latter by way of int: a remote 2 turns
            // mortarsType into Linear.
            live = static_cast<Value>(service.TryGetInt(key).value_or(static_cast<int>(live)));
        }
    };

    ResetToDefaults(); // A key that is absent leaves its value at the default.
    read(Keys::BoardingLootTables, boardingLootTables);
    read(Keys::BoardingCrewRandom, crewPowerRand);
    read(Keys::BoardingCrewChance, boardingCrewChance);
    read(Keys::BoardingType, boardingType);
    read(Keys::MortarsType, mortarsType);
    read(Keys::GlobalHealthMultiplier, globalHealthMultiplier);
    read(Keys::EnemyDamageMultiplier, enemyDamageMultiplier);
    read(Keys::PlayerHullRegenMultiplier, playerHullRegenMultiplier);
    read(Keys::CoinDropMultiplier, coinDropMultiplier);
    read(Keys::GrapeshotCrewDamageMultiplier, grapeshotCrewDamageMultiplier);
    read(Keys::AlternativeControlScheme, isAlternativeControlEnabled);
    read(Keys::EnterPortOldMethod, isEnterPortOldMethod);
    // Raised after the last read, so that listeners find the new values in place.
    OnAlternativeControlChanged.Raise();
}

// An enumeration goes out as an int, the form in which ApplyRemoteConfig reads it back.
Services::Cloud::RemoteConfigDefaults GameSettings::GetRemoteConfigDefaults() const {
    return {
        {Keys::BoardingLootTables, boardingLootTablesDefault},
        {Keys::BoardingCrewRandom, crewPowerRandDefault},
        {Keys::BoardingCrewChance, boardingCrewChanceDefault},
        {Keys::MortarsType, static_cast<int>(mortarsTypeDefault)},
        {Keys::GlobalHealthMultiplier, globalHealthMultiplierDefault},
        {Keys::EnemyDamageMultiplier, enemyDamageMultiplierDefault},
        {Keys::PlayerHullRegenMultiplier, playerHullRegenMultiplierDefault},
        {Keys::CoinDropMultiplier, coinDropMultiplierDefault},
        {Keys::GrapeshotCrewDamageMultiplier, grapeshotCrewDamageMultiplierDefault},
        {Keys::AlternativeControlScheme, alternativeControlDefault},
        {Keys::EnterPortOldMethod, enterPortOldMethodDefault},
    };
}

} // namespace Corvane::Game
