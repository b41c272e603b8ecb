/*
 * Fills the rows of a stats table in one of two ways: a weapon at a given level with the gain of
 * the next, or a weapon coloured against its predecessor. Both overloads hide the rows that do not
 * apply, take the values from the model's upgrade config, add a projectile multiplier and end with
 * the fire rate.
 */
#include "Scripts/UI/Weapon/WeaponStatsView.h"

#include "Engine/UI/Text.h"
#include "Scripts/Utils/ConvertUtil.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::UI::Weapon {

using namespace Engine;
using Corvane::Weapon::Data::CannonModel;
using StatsSystem::Data::WeaponStatType;

namespace {

constexpr int ShownDecimals = 3; ///< Few enough to hide the rounding error of a difference.
constexpr float SecondsPerMinute = 60.0f;

// A base value of zero counts as lacking the stat, whatever upgrades might add to it.
bool HasStat(const CannonModel& model, WeaponStatType stat) {
    return model.BaseStats().GetOr(stat) != 0.0f;
}

/// Answers whether the row is shown.
bool ShowRow(const Text& label, const CannonModel& model, WeaponStatType stat) {
    const bool isShown = HasStat(model, stat);
    label.GetTransform().Parent()->GetGameObject().SetActive(isShown);
    return isShown;
}

float ValueAt(const CannonModel& model, WeaponStatType stat, int level) {
    return model.UpgradeConfig().GetStatValue(model.BaseStats().GetOr(stat), level, stat);
}

/// How many times one shot deals the stat.
int Multiplier(const CannonModel& model, WeaponStatType stat) {
    const bool isPerProjectile =
        stat == WeaponStatType::Damage || stat == WeaponStatType::CrewDamage || stat == WeaponStatType::FireDamage;
    // The floor of one keeps a weapon with no projectile count from having its damage multiplied
    // by zero.
    return isPerProjectile ? std::max(1, model.projectilesCount) : 1;
}

std::string Number(float value) {
    return ::Utils::ConvertUtil::FormatDecimals(value, ShownDecimals);
}

std::string MultiplierSuffix(const CannonModel& model, WeaponStatType stat, std::string_view gap) {
    const int count = Multiplier(model, stat);
    return count > 1 ? fmt::format("{}x{}", gap, count) : std::string();
}

float ShotsPerSecond(const CannonModel& model) {
    return 1.0f / model.cooldown;
}

// A cooldown of 0.5 s gives two shots a second, shown as 2/sec; one of 4 s gives 0.25, which would
// round to nothing, so it is shown as 15/min.
std::string FireRate(const CannonModel& model) {
    const float rate = ShotsPerSecond(model);
    return rate >= 1.0f ? fmt::format("{0}/sec", Math::RoundToInt(rate))
                        : fmt::format("{0}/min", Math::RoundToInt(rate * SecondsPerMinute));
}

Color ColorOfChange(float from, float to) {
    if (to == from) {
        return Color::White;
    }
    return to > from ? Color::Green : Color::Red;
}

} // namespace

void WeaponStatsView::SetStats(const CannonModel& model, int level, bool isMax) const {
    for (const auto& [stat, label] : statViews) {
        if (!ShowRow(*label, model, stat)) {
            continue;
        }
        const float current = ValueAt(model, stat, level);
        // Both numbers are for a single projectile: going from 10 to 12 with three of them shows
        // 10, a green +2 and then x3.
        const float gain = ValueAt(model, stat, level + 1) - current;
        const std::string text = !isMax && gain > 0.0f
                                     ? fmt::format("{0}  <color=\"green\">+{1}</color>", Number(current), Number(gain))
                                     : Number(current);
        label->SetText(text + MultiplierSuffix(model, stat, "  "));
    }
    speedText->SetText(FireRate(model));
}

void WeaponStatsView::SetStats(const CannonModel& model, const CannonModel& rootModel) const {
    const auto valueOf = [&](const CannonModel& weapon, WeaponStatType stat) {
        // The root is recognised by its address, so callers must pass the same object and not a
        // copy. A weapon that evolves from the root is thus compared with the root at its maximum
        // level.
        return ValueAt(weapon, stat, &weapon == &rootModel ? weapon.UpgradeConfig().MaxLevel() : 0);
    };
    const auto perShot = [&](const CannonModel& weapon, WeaponStatType stat) {
        // Colours compare whole shots while the text shows one projectile: 10 x1 against 6 x3 is
        // 10 against 18, so the row turns green though the printed number is lower.
        return valueOf(weapon, stat) * static_cast<float>(Multiplier(weapon, stat));
    };
    const CannonModel* const previous = &model != &rootModel ? model.previousWeapon : nullptr;

    for (const auto& [stat, label] : statViews) {
        if (!ShowRow(*label, model, stat)) {
            continue;
        }
        label->SetText(Number(valueOf(model, stat)) + MultiplierSuffix(model, stat, "\t"));
        const bool isComparable = previous != nullptr && HasStat(*previous, stat);
        // White is set outright, so that a colour left by an earlier weapon does not linger.
        label->SetColor(isComparable ? ColorOfChange(perShot(*previous, stat), perShot(model, stat)) : Color::White);
    }
    speedText->SetText(FireRate(model));
    // The rates are compared before rounding, so two weapons that print the same rate can still
    // differ in colour.
    speedText->SetColor(previous != nullptr ? ColorOfChange(ShotsPerSecond(*previous), ShotsPerSecond(model))
                                            : Color::White);
}

} // namespace Corvane::UI::Weapon
