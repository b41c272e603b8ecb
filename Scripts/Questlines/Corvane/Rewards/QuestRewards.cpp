/*
 * Pays out quest rewards and finds their icons. Currency and blueprints go through the models in
 * the Corvane context, and a weapon becomes a new item in the weapons save. Each Grant does
 * nothing when the context is not a Corvane one.
 */
#include "Scripts/Questlines/Corvane/Rewards/QuestRewards.h"

#include "Engine/Scene/Random.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/Questlines/Corvane/CorvaneQuestContext.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Questlines::Corvane::Rewards {

using namespace Engine;
using Core::QuestContext;
using ::Corvane::Data::ItemData;

void CurrencyQuestReward::Grant(QuestContext& context) const {
    if (const auto* const game = CorvaneQuestContext::Of(context)) {
        game->currencyModel.Add(currencyType, amount);
    }
}

Sprite CurrencyQuestReward::GetIcon(QuestContext& context) const {
    const auto* const game = CorvaneQuestContext::Of(context);
    // Without a game the sprite is empty, which a caller can test in order to show another icon.
    return game != nullptr ? game->currencyModel.GetResourceIcon(currencyType) : Sprite();
}

void BlueprintQuestReward::Grant(QuestContext& context) const {
    if (const auto* const game = CorvaneQuestContext::Of(context)) {
        game->blueprintsModel.Add(blueprintType, amount);
    }
}

Sprite BlueprintQuestReward::GetIcon(QuestContext& context) const {
    const auto* const game = CorvaneQuestContext::Of(context);
    return game != nullptr ? game->blueprintsModel.GetResourceIcon(blueprintType) : Sprite();
}

void WeaponQuestReward::Grant(QuestContext& context) const {
    // A reward with no weapon set grants nothing.
    if (const auto* const game = CorvaneQuestContext::Of(context); game != nullptr && weapon != nullptr) {
        // The id is the model's, so two grants of one cannon share it; the new guid tells the
        // items apart.
        game->weaponsSave.Add(
            std::make_shared<ItemData>(ItemData{.model = weapon, .id = weapon->id, .guid = Random::NewGuid()}));
    }
}

Sprite WeaponQuestReward::GetIcon(QuestContext&) const {
    // The icon is on the model, so no context is needed.
    return weapon != nullptr ? weapon->icon : Sprite();
}

} // namespace Questlines::Corvane::Rewards
