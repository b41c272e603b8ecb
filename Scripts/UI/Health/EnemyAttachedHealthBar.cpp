/*
 * Adds a level, loot amounts and a backing sprite chosen by behaviour to the attached bar. An
 * absent level text or loot holder is skipped.
 */
#include "Scripts/UI/Health/EnemyAttachedHealthBar.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Units/Data/BehaviorsSettings.h"
#include "Scripts/Utils/ConvertUtil.h"

namespace Corvane::UI::Health {

using namespace Engine;

void LootIndicator::Show(int amount) const {
    // An amount of 0 hides the holder. Where there is a holder, quantity must be set too.
    if (holder) {
        holder->SetActive(amount != 0);
        quantity->SetText(Utils::ConvertUtil::ConvertFloat(static_cast<float>(amount)));
    }
}

void EnemyAttachedHealthBar::SetLevel(int level) {
    if (levelIndicator) {
        levelIndicator->SetText(std::to_string(level));
    }
}

void EnemyAttachedHealthBar::SetLoot(int coins, int gems) {
    coinsIndicator.Show(coins);
    gemsIndicator.Show(gems);
}

void EnemyAttachedHealthBar::SetBehaviourBack(Units::Data::BehaviorType behavior) {
    // Without settings, or without an entry for the behaviour, the back gets an empty sprite, so
    // the one from an earlier call does not stay.
    const Units::Data::BehaviorEntry* const entry =
        behaviorsSettings != nullptr ? (*behaviorsSettings)[behavior] : nullptr;
    levelBack->SetSprite(entry != nullptr ? entry->back : Sprite());
}

} // namespace Corvane::UI::Health
