/*
 * Keeps both states of a cannon, before and during the loan, so that applying and undoing are the
 * same step with different values. The countdown comes from TimedEffect, whose Remove calls Undo.
 */
#pragma once

#include "Scripts/Data/ItemData.h"
#include "Scripts/StatusEffects/TimedEffect.h"

namespace Corvane::Saves {
class WeaponsSave;
}

namespace Corvane::Units::Player::Components {
class PlayerFireComponent;
}

namespace Corvane::StatusEffects {

/// The cannon dealer's loan: one of the player's weapons is a better one for a while.
class TempCannonUpgradeEffect final : public TimedEffect {
public:
    using ItemPtr = std::shared_ptr<Corvane::Data::ItemData>;
    using CannonModel = Weapon::Data::CannonModel;
    using FireRef = Engine::Ref<Units::Player::Components::PlayerFireComponent>;

    // Both models and the weapons save are kept as plain pointers and must outlive the effect; the
    // item is shared.
    TempCannonUpgradeEffect(ItemPtr item, const CannonModel& originalModel, int originalLevel,
                            const CannonModel& buffedModel, int buffedLevel, float duration, FireRef fireComponent,
                            Saves::WeaponsSave& weaponsSave, std::string saveGuid = {});

    // Applying or undoing may put the record's own copy in place of the item first given, so fetch
    // it afresh after either.
    const ItemPtr& Item() const { return _item; }
    int OriginalLevel() const { return _originalLevel; }
    const std::string& OriginalModelID() const;

    Data::StatusEffectType Type() const override { return Data::StatusEffectType::TempCannonUpgrade; }
    bool TryToApply(Units::UnitEntity& unit) override;

private:
    void Undo() override { Become(*_originalModel, _originalLevel); }
    void Become(const CannonModel& model, int level);

    ItemPtr _item;
    const CannonModel* _originalModel;
    int _originalLevel;
    const CannonModel* _buffedModel;
    int _buffedLevel;
    FireRef _fireComponent;
    Saves::WeaponsSave* _weaponsSave;
};

} // namespace Corvane::StatusEffects
