#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/Ship/Components/ShipFireComponent.h"

#include <vector>

class CustomJoystick;

namespace Corvane::Game {
class GameSettings;
class VibrationController;
} // namespace Corvane::Game

namespace Corvane::Saves {
class ShipsSave;
class WeaponsSave;
} // namespace Corvane::Saves

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::Ship::Components {
class Aim;
class LineAim;
class MortarAim;
} // namespace Corvane::Ship::Components

namespace Corvane::Units::Data {
class UnitsRegistry;
}

namespace Corvane::Units {
class UnitEntity;
} // namespace Corvane::Units

namespace Corvane::Data {
struct ItemData;
}

namespace Corvane::Units::Player::Components {

/// The player's guns. It mounts the saved loadout and gives each weapon its aim, keeps every side's targets up to date,
/// and fires a volley whenever the joystick is released. It never changes the saves.
class PlayerFireComponent final : public Ship::Components::ShipFireComponent {
public:
    Engine::Template<Ship::Components::LineAim> lineAimTemplate;
    Engine::Template<Ship::Components::MortarAim> mortarAimTemplate;

    void Construct(Sounds::AudioManager& audioManager, Weapon::WeaponFireCheckService& fireCheckService,
                   const Game::VibrationController& vibrationController, Units::Data::UnitsRegistry& unitsRegistry,
                   const Game::GameSettings& gameSettings, CustomJoystick& joystick, const Saves::ShipsSave& shipsSave,
                   const Saves::WeaponsSave& weaponsSave);

    void Init(const Units::Data::UnitModel* model, Engine::Ref<Engine::Rigidbody> rigidbody, UnitEntity& self,
              const Ship::Data::ShipModel& shipModel, Ship::ShipController& shipInstance);

    /// Whether any side has a target and a ready cannon.
    bool CanShot() const;
    /// Fires every side that can.
    void Shot();
    void SetAimsSuppressed(bool isSuppressed);

    /// Mounts the item on the first free spot, or else in place of the weakest cannon. Null when it could not be
    /// mounted.
    const AttachmentSpot* ReplaceWeapon(const Corvane::Data::ItemData& newItem);
    /// Mounts the item on the spot that the save gives for this GUID. Null, with nothing changed, when there is none.
    const AttachmentSpot* ReplaceWeaponByGUID(std::string_view guid, const Corvane::Data::ItemData& newItem);
    /// Empties the spot that the save gives for this GUID.
    void TryRemoveWeapon(std::string_view guid);

    void ClearAllCannons();
    /// These two leave one weapon of level 0 on each side, or on one, and switch the guns on.
    void ClearAndEquipCannonsOnAllSides(const Weapon::Data::CannonModel& weaponModel);
    void ClearAndEquipSingleCannon(const Weapon::Data::CannonModel& weaponModel, Ship::ShipSideType sideType);

private:
    /// A mount of the ship; nowhere when the spot is null.
    struct Placement {
        Engine::Ref<Ship::Components::ShipSide> side;
        const AttachmentSpot* spot = nullptr;

        Engine::Ref<Weapon::Cannon> MountedCannon() const;
    };

    void Awake() override;
    void OnEnable() override { SetAimsActive(true); }
    void Update() override;
    void OnDisable() override { SetAimsActive(false); }

    void InitWeapon() override;
    void UpdateTargets();
    bool IsFairGame(const UnitEntity& unit) const;

    Placement FindSlot(std::string_view slotId) const;
    Placement FindSavedSlot(std::string_view guid) const;
    Placement FindFreeOrWeakestSlot() const;
    const AttachmentSpot* Equip(const Placement& placement, const Corvane::Data::ItemData& item);
    bool EquipFirstFreeSpot(Ship::Components::ShipSide& side, const Weapon::Data::CannonModel& weaponModel);
    void Unequip(const Placement& placement);

    void AddAim(Ship::Components::ShipSide& side, Weapon::Cannon& cannon);
    Ship::Components::Aim& CreateAim(const Engine::Template<Ship::Components::Aim>& source,
                                     Ship::Components::ShipSide& side, Weapon::Cannon& cannon);
    void ReleaseAims(Weapon::Cannon& cannon);
    void SetAimsActive(bool isActive);

    const Game::VibrationController* _vibrationController = nullptr;
    Units::Data::UnitsRegistry* _unitsRegistry = nullptr;
    const Game::GameSettings* _gameSettings = nullptr;
    const Saves::ShipsSave* _shipsSave = nullptr;
    const Saves::WeaponsSave* _weaponsSave = nullptr;
    const Ship::Data::ShipModel* _shipModel = nullptr;
    Engine::Ref<CustomJoystick> _joystick;
    Engine::Ref<UnitEntity> _self;
    std::vector<Engine::Ref<UnitEntity>> _targetsBuffer;
    std::vector<Engine::Ref<Ship::Components::Aim>> _aims;
    bool _areAimsSuppressed = false;
};

} // namespace Corvane::Units::Player::Components
