/*
 * Works out stat values and prices per level, and formats bonuses for display; it keeps no state.
 */
#include "Scripts/StatsSystem/StatCalculator.h"

#include "Scripts/Utils/ConvertUtil.h"

namespace StatsSystem::StatCalculator {

using namespace Engine;
using Data::UpgradeMode;

namespace {

std::string FormatAmount(float amount, UpgradeMode mode) {
    return Utils::ConvertUtil::FormatDecimals(amount, 2) + (mode == UpgradeMode::Percent ? "%" : "");
}

} // namespace

float Calculate(float baseValue, int level, const Data::IUpgradeEffect& effect) {
    const float gain = effect.ValuePerLevel() * static_cast<float>(level);
    switch (effect.Mode()) {
    case UpgradeMode::Flat:
        return baseValue + gain;
    case UpgradeMode::Percent:
        // The percentage grows linearly and does not compound: 5 per level at level 3 turns 100
        // into 115.
        return baseValue * (gain / 100.0f + 1.0f);
    }
    return baseValue;
}

int CalculatePrice(int level, const Data::IUpgradeConfig& config) {
    // A base price of 100 and a step of 20 make level 3 cost 140.
    return Math::RoundToInt(config.BasePrice() + config.PriceStep() * (static_cast<float>(level) - 1.0f));
}

std::string FormatUpgradeValue(float flatBase, float bonusValue, UpgradeMode mode) {
    // A percentage is shown against 100 and ignores flatBase, so a bonus of 15 reads as 115%.
    return FormatAmount(bonusValue + (mode == UpgradeMode::Percent ? 100.0f : flatBase), mode);
}

std::string FormatUpgradeStep(const Data::IUpgradeEffect& effect) {
    return "+" + FormatAmount(effect.ValuePerLevel(), effect.Mode());
}

} // namespace StatsSystem::StatCalculator
