/*
 * Holds the names under which remote configuration values are asked for, and gathers them in one
 * array for code that has to walk through them. RemoteConfigSave::SetValues goes through that
 * array and asks the service for each key, so the array decides what the local snapshot contains.
 */
#pragma once

#include <array>
#include <string_view>

namespace Corvane::Services::Cloud::RemoteConfigKeys {

// The text is the identity of a value, on the platform as well as in saved snapshots. After a
// change of text, a snapshot written earlier still holds the old key, and a lookup by the new one
// does not find it.
inline constexpr std::string_view EnableInterstitials = "enable_interstitials";
inline constexpr std::string_view InterstitialDelay = "interstitial_delay";
inline constexpr std::string_view InterstitialCoinsThreshold = "interstitial_coins_threshold";
inline constexpr std::string_view BoardingLootTables = "boarding_loot_tables";
inline constexpr std::string_view BoardingCrewRandom = "boarding_crew_random";
inline constexpr std::string_view BoardingType = "boarding_type";
inline constexpr std::string_view BoardingCrewChance = "boarding_crew_chance";
inline constexpr std::string_view CurrencyExchangeRates = "currency_exchange_rates";
inline constexpr std::string_view MortarsType = "mortars_type";
inline constexpr std::string_view GlobalHealthMultiplier = "global_health_multiplier";
inline constexpr std::string_view EnemyDamageMultiplier = "enemy_damage_multiplier";
inline constexpr std::string_view PlayerHullRegenMultiplier = "player_hull_regen_multiplier";
inline constexpr std::string_view CoinDropMultiplier = "coin_drop_multiplier";
inline constexpr std::string_view GrapeshotCrewDamageMultiplier = "grapeshot_crew_damage_multiplier";
inline constexpr std::string_view MinVersion = "min_version";
inline constexpr std::string_view AlternativeControlScheme = "alternative_control_scheme";
inline constexpr std::string_view EnterPortOldMethod = "enter_port_old_method";

// The size is deduced from the list, now 17 keys, so the compiler does not notice a constant that
// is left out. Such a key could still be read from the platform, but it would be absent from the
// snapshot and have no saved value on a start without a network.
inline constexpr std::array All{EnableInterstitials,
                                InterstitialDelay,
                                InterstitialCoinsThreshold,
                                BoardingLootTables,
                                BoardingCrewRandom,
                                BoardingType,
                                BoardingCrewChance,
                                CurrencyExchangeRates,
                                MortarsType,
                                GlobalHealthMultiplier,
                                EnemyDamageMultiplier,
                                PlayerHullRegenMultiplier,
                                CoinDropMultiplier,
                                GrapeshotCrewDamageMultiplier,
                                MinVersion,
                                AlternativeControlScheme,
                                EnterPortOldMethod};

} // namespace Corvane::Services::Cloud::RemoteConfigKeys
