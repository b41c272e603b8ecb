/*
 * Gathers the names under which saves are kept in the preference store, and lists them in All so
 * that code can go through them. SaveService uses that list to tell a store that has just begun
 * from one that already holds saves.
 */
#pragma once

#include <array>
#include <string_view>

namespace Corvane::Saves::SavesKeys {

// The text is what the store and the cloud data are searched by, so changing it leaves what was
// saved under the old text unread. SaveService adds "_rev" and "_corrupt" to a record's key, so no
// key may equal another one with such an ending.
inline constexpr std::string_view Version = "Version";
inline constexpr std::string_view OwnedShips = "OwnedShips";
inline constexpr std::string_view OwnedWeapons = "OwnedWeapons";
inline constexpr std::string_view Hold = "Hold"; ///< Names no record: the hold keeps plain entries.
inline constexpr std::string_view Tutorial = "Tutorial";
inline constexpr std::string_view Zones = "Zones";
inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view Time = "Time";
inline constexpr std::string_view CurrencyWallet = "CurrencyWallet";
inline constexpr std::string_view WeaponBlueprintWallet = "WeaponBlueprintWallet";
inline constexpr std::string_view Questlines = "Questlines";
inline constexpr std::string_view RemoteConfig = "RemoteConfig";
inline constexpr std::string_view RewardCooldowns = "RewardCooldowns";
inline constexpr std::string_view RewardCamps = "RewardCamps";
inline constexpr std::string_view StatusEffects = "StatusEffects";
inline constexpr std::string_view Buildings = "Buildings";
inline constexpr std::string_view PlayerName = "PlayerName";
inline constexpr std::string_view Location = "Location";
inline constexpr std::string_view Analytics = "Analytics";
inline constexpr std::string_view RateUs = "RateUs";
inline constexpr std::string_view Bosses = "Bosses";
inline constexpr std::string_view Mines = "Mines";
inline constexpr std::string_view ForgeUpgrades = "ForgeUpgrades";

// A new record's key belongs here as well. If it were left out, a store that holds only that
// record would pass for empty, and the device would let the cloud's copy replace it whatever the
// revisions. The order has no effect on that test.
inline constexpr std::array All{Version,         OwnedShips,
                                OwnedWeapons,    Hold,
                                Tutorial,        Zones,
                                Settings,        Time,
                                CurrencyWallet,  WeaponBlueprintWallet,
                                Questlines,      RemoteConfig,
                                RewardCooldowns, RewardCamps,
                                StatusEffects,   Buildings,
                                PlayerName,      Location,
                                Analytics,       RateUs,
                                Bosses,          Mines,
                                ForgeUpgrades};

} // namespace Corvane::Saves::SavesKeys
