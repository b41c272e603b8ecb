#pragma once

#include "Scripts/Ship/Components/ShipFireComponent.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/ShipUnitEntity.h"
#include "Tests/EndToEnd/PortTest.h"

namespace Tests {

/// The player's ship at the origin of an open sea, heading along +z, with hulks to shoot at.
class GunneryTest : public PortTest {
protected:
    using Ship = Corvane::Units::ShipUnitEntity;
    /// Slot ids with the ids of their weapons.
    using Loadout = std::vector<std::pair<std::string, std::string>>;

    /// Each item's GUID is its slot's id.
    void SaveLoadout(const Loadout& loadout);
    void PutToSea();

    Corvane::Units::Player::PlayerController& Player() { return Resolve<Corvane::Units::Player::PlayerController>(); }
    Corvane::Units::Player::Components::PlayerFireComponent& Guns() { return *Player().fireComponent; }
    /// A real, hostile ship that nobody sails.
    Ship& AddHulk(Engine::Vector3 position, float yaw = 0.0f, const std::string& id = "pirate_sloop",
                  float health = 10000.0f);
    /// Mounts the weapon on every spot of a hulk.
    Corvane::Ship::Components::ShipFireComponent& Arm(Ship& hulk, const std::string& weapon,
                                                      const std::string& shipId = "pirate_sloop");
    void Remove(Ship& hulk);

    /// Touches the joystick and lets go.
    void Volley() { Play("stick 0 0\nwait 0.05\nrelease"); }
    void AwaitLastBall();
    static float DamageTo(const Ship& ship) {
        return ship.healthComponent->MaxHealth() - ship.healthComponent->Health();
    }
};

} // namespace Tests
