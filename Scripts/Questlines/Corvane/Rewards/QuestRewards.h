/*
 * Declares quest rewards for currency, weapon blueprints and a cannon. A reward holds only what to
 * give; the game's models and saves are reached through the context passed to each call.
 */
#pragma once

#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/Economy/Core/WeaponBlueprintType.h"
#include "Scripts/Questlines/Core/QuestReward.h"

namespace Corvane::Weapon::Data {
// A forward declaration is enough, as only pointers to it are used here.
class CannonModel;
}

namespace Questlines::Corvane::Rewards {

class CurrencyQuestReward final : public Core::QuestReward {
public:
    ::Corvane::Economy::CurrencyType currencyType;
    int amount;

    // The count defaults to 0, so a default-made reward adds no currency until amount is set.
    explicit CurrencyQuestReward(::Corvane::Economy::CurrencyType type = {}, int count = 0)
        : currencyType(type), amount(count) {}

    void Grant(Core::QuestContext& context) const override;
    Engine::Sprite GetIcon(Core::QuestContext& context) const override;
};

class BlueprintQuestReward final : public Core::QuestReward {
public:
    ::Corvane::Economy::WeaponBlueprintType blueprintType;
    int amount;

    // Unlike currency, the count defaults to 1, so naming a type alone gives one blueprint.
    explicit BlueprintQuestReward(::Corvane::Economy::WeaponBlueprintType type = {}, int count = 1)
        : blueprintType(type), amount(count) {}

    void Grant(Core::QuestContext& context) const override;
    Engine::Sprite GetIcon(Core::QuestContext& context) const override;
};

/// A new cannon at level 0, which goes to the dock.
class WeaponQuestReward final : public Core::QuestReward {
public:
    // Not owned, so the model must outlive the reward. Null is allowed and gives an empty icon.
    const ::Corvane::Weapon::Data::CannonModel* weapon;

    explicit WeaponQuestReward(const ::Corvane::Weapon::Data::CannonModel* model = nullptr) : weapon(model) {}

    void Grant(Core::QuestContext& context) const override;
    Engine::Sprite GetIcon(Core::QuestContext& context) const override;
};

} // namespace Questlines::Corvane::Rewards
