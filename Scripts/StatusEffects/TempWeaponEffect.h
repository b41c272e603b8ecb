/*
 * A timed loan that spans the ship's mounts and two saves, and is taken back when TimedEffect's
 * Remove calls Undo. The item's guid must not change meanwhile, or Undo would no longer find the
 * weapon.
 */
#pragma once

#include "Scripts/Data/ItemData.h"
#include "Scripts/StatusEffects/TimedEffect.h"

namespace Corvane::Saves {
class ShipsSave;
class WeaponsSave;
} // namespace Corvane::Saves

namespace Corvane::Units::Player::Components {
class PlayerFireComponent;
}

namespace Corvane::StatusEffects {

/// A weapon that the player owns, and has mounted, only for a while.
class TempWeaponEffect final : public TimedEffect {
public:
    using ItemPtr = std::shared_ptr<Corvane::Data::ItemData>;
    using FireRef = Engine::Ref<Units::Player::Components::PlayerFireComponent>;

    // The two saves are kept as plain pointers, so they must outlive the effect.
    TempWeaponEffect(ItemPtr item, float duration, FireRef fireComponent, Saves::WeaponsSave& weaponsSave,
                     Saves::ShipsSave& shipsSave, std::string saveGuid = {});

    const ItemPtr& Item() const { return _item; }

    Data::StatusEffectType Type() const override { return Data::StatusEffectType::TempWeapon; }
    bool TryToApply(Units::UnitEntity& unit) override;

private:
    void Undo() override;

    ItemPtr _item;
    FireRef _fireComponent;
    Saves::WeaponsSave* _weaponsSave;
    Saves::ShipsSave* _shipsSave;
};

} // namespace Corvane::StatusEffects
