/*
 * Fills each stat's text with the ship's base value, raised by the first upgrade effect found for
 * that stat. Rows with a base of 0 are hidden and their text is left as it was.
 */
#include "Scripts/UI/Ship/ShipStatsView.h"

#include "Engine/UI/Text.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/StatsSystem/Data/StatUpgradeConfig.h"
#include "Scripts/StatsSystem/StatCalculator.h"
#include "Scripts/Utils/ConvertUtil.h"

namespace Corvane::UI::Ship {

using namespace Engine;
using Corvane::Ship::Data::ShipModel;
using namespace StatsSystem::Data;

namespace {

// Searches the upgrades in order and stops at the first match, so later effects on the same stat
// do not count. The pointer leads into the config and is null when nothing matches.
const StatUpgradeEffect* FindEffect(const ShipModel& model, StatType stat) {
    for (const StatUpgradeConfig* config : model.upgrades) {
        const auto effect = std::ranges::find(config->effects, stat, &StatUpgradeEffect::statType);
        if (effect != config->effects.end()) {
            return &*effect;
        }
    }
    return nullptr;
}

} // namespace

void ShipStatsView::SetStats(const ShipModel& model, const std::function<int(StatType)>& getLevel) const {
    for (const auto& [stat, text] : statViews) {
        const float base = model.baseStats.GetOr(stat);
        text->GetTransform().Parent()->GetGameObject().SetActive(base != 0.0f);
        if (base != 0.0f) {
            const StatUpgradeEffect* const effect = FindEffect(model, stat);
            // getLevel is asked only when an effect exists; otherwise the base is shown as it is.
            const float value =
                effect != nullptr ? StatsSystem::StatCalculator::Calculate(base, getLevel(stat), *effect) : base;
            text->SetText(::Utils::ConvertUtil::ConvertFloat(value));
        }
    }
}

} // namespace Corvane::UI::Ship
