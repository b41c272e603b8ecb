/*
 * Gives names to the text keys, grouped by namespace, so that a misspelt name fails to compile
 * instead of failing at lookup. LocalizationService receives just the text: it compares it with
 * the part of each term after the last slash, then with whole terms. A key it cannot find is
 * logged and shown as it stands, so a wrong text here ends up on the screen. The namespaces play
 * no part in the lookup, and all groups share one flat set of keys.
 */
#pragma once

#include <string_view>

/// The text keys that code asks for by name.
namespace Corvane::Services::Localization::Data::LocalizationKeys {

namespace Common {
// As a short key, "ok" finds a term such as "Menu/ok". If several terms end in the same part, the
// first one in the store is used.
inline constexpr std::string_view Ok = "ok";
inline constexpr std::string_view Cancel = "cancel";
inline constexpr std::string_view Yes = "yes";
inline constexpr std::string_view No = "no";
// The capital letter matters here and in Delete below, since the lower-case words are reserved in
// C++.
inline constexpr std::string_view Continue = "continue";
inline constexpr std::string_view Back = "back";
inline constexpr std::string_view Close = "close";
inline constexpr std::string_view Retry = "retry";
inline constexpr std::string_view Loading = "loading";
inline constexpr std::string_view Left = "left";
inline constexpr std::string_view Right = "right";
inline constexpr std::string_view Buy = "buy";
inline constexpr std::string_view Go = "go";
inline constexpr std::string_view Start = "start";
inline constexpr std::string_view NoThanks = "no_thanks";
inline constexpr std::string_view Unlock = "unlock";
inline constexpr std::string_view Warning = "warning";
inline constexpr std::string_view Reset = "reset";
// Inside this namespace the unqualified name Language means this text and hides the enum of the
// enclosing Data namespace.
inline constexpr std::string_view Language = "language";
inline constexpr std::string_view Skip = "skip";
inline constexpr std::string_view GoIt = "go_it";
inline constexpr std::string_view Name = "name";
inline constexpr std::string_view Kills = "kills";
inline constexpr std::string_view Death = "death";
inline constexpr std::string_view Reward = "reward";
inline constexpr std::string_view Weapons = "weapons";
inline constexpr std::string_view Shop = "shop";
inline constexpr std::string_view Armory = "armory";
inline constexpr std::string_view Upgrade = "upgrade";
// This and the next key are separate terms, each needing its own translation; neither stands in
// for the other.
inline constexpr std::string_view Level = "level";
inline constexpr std::string_view LVL = "lvl";
inline constexpr std::string_view GrabIt = "grab_it";
inline constexpr std::string_view StarterPack = "starter_pack";
inline constexpr std::string_view Revive = "revive";
inline constexpr std::string_view CheckConnection = "check_connection";
inline constexpr std::string_view NoInternet = "no_internet";
inline constexpr std::string_view WellDone = "well_done";
inline constexpr std::string_view GetGems = "get_gems";
inline constexpr std::string_view GemsNumber = "gems_number";
inline constexpr std::string_view DailyReward = "daily_reward";
inline constexpr std::string_view Tomorrow = "tomorrow";
inline constexpr std::string_view YesLikeIt = "yes_like_it";
inline constexpr std::string_view NotReally = "not_really";
inline constexpr std::string_view Later = "later";
inline constexpr std::string_view Missions = "missions";
inline constexpr std::string_view Challenges = "challenges";
inline constexpr std::string_view ProgressAmount = "progress_amount";
inline constexpr std::string_view ClaimAmount = "claim_amount";
inline constexpr std::string_view DayBonusRewardAmount = "day_bonus_reward_amount";
inline constexpr std::string_view RewardClaimed = "reward_claimed";
inline constexpr std::string_view Claimed = "claimed";
// Keys match as a whole, not by their beginning, so "claim" does not find "claim_amount" or
// "claimed".
inline constexpr std::string_view Claim = "claim";
inline constexpr std::string_view DailyPref = "daily_pref";
inline constexpr std::string_view ResetProgress = "reset_progress";
inline constexpr std::string_view Delete = "delete";
inline constexpr std::string_view DeleteProgress = "delete_progress";
inline constexpr std::string_view Next = "next";
inline constexpr std::string_view Full = "full";
inline constexpr std::string_view Gems = "gems";
inline constexpr std::string_view Coins = "coins";
inline constexpr std::string_view Victory = "victory";
} // namespace Common

namespace Weapons {
// The prefix is part of the key. It keeps these apart from keys without it, which the namespace
// alone could not do, as it is not passed to the lookup.
inline constexpr std::string_view Damage = "w_damage";
inline constexpr std::string_view CrewDamage = "w_crew_damage";
inline constexpr std::string_view FireDamage = "w_fire_damage";
inline constexpr std::string_view Range = "w_range";
inline constexpr std::string_view FireRate = "w_fire_rate";
inline constexpr std::string_view UnlockFirst = "w_unlock_first";
inline constexpr std::string_view MaxCurrent = "w_max_current";
} // namespace Weapons

namespace Ads {
// Has the same text as Common::GetGems and therefore finds the same term. They are two constants,
// though, so changing one leaves the other as it was.
inline constexpr std::string_view GetGems = "get_gems";
inline constexpr std::string_view CannoneersTitle = "cannoneers_title";
inline constexpr std::string_view CannoneersDescription = "cannoneers_description";
} // namespace Ads

namespace Settings {
inline constexpr std::string_view Copied = "copied";
} // namespace Settings

namespace Shops {
// Has no prefix, so it shares its key with any term that ends in "/mine", whatever group that term
// belongs to.
inline constexpr std::string_view Mine = "mine";
} // namespace Shops

} // namespace Corvane::Services::Localization::Data::LocalizationKeys
