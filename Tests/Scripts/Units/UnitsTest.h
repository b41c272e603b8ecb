#pragma once

#include "Scripts/Crew/ICrewDamageSource.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Tests/EndToEnd/PortTest.h"

namespace Tests {

/// A blow of any kind, from anyone.
struct Blow final : Corvane::Interfaces::IDamageSource, Corvane::Crew::ICrewDamageSource {
    Corvane::Interfaces::DamageType type = Corvane::Interfaces::DamageType::Physical;
    Engine::Ref<Corvane::Units::UnitEntity> attacker;
    float crewDamage = 0.0f;

    bool IsPlayer() const override { return false; }
    Corvane::Interfaces::DamageType GetDamageType() const override { return type; }
    Engine::Ref<Corvane::Units::UnitEntity> Attacker() const override { return attacker; }
    float CrewDamage() const override { return crewDamage; }
};

/// The player lies off the harbour of the first sea, where a test can moor ships that nobody steers.
class UnitsTest : public PortTest {
protected:
    using ShipUnit = Corvane::Units::ShipUnitEntity;

    struct ShipSpec {
        float health = 100.0f;
        float crew = 100.0f;
        Corvane::Factions::Faction faction = Corvane::Factions::Faction::Spanish;
        std::optional<Corvane::Game::BoardingConditionType> rules;
    };

    void SetUp() override {
        PortTest::SetUp();
        PutToSea();
    }

    /// Also from the sea, which is then built anew.
    void PutToSea();

    Corvane::Units::Player::PlayerController& Player() { return Resolve<Corvane::Units::Player::PlayerController>(); }
    ShipUnit& PlayerUnit() { return *Player().unitEntity; }
    Corvane::Game::GameSettings& Settings() { return Resolve<Corvane::Game::GameSettings>(); }

    /// A brig, level with the player and ever further to starboard. It is in no registry, so nobody fires on it.
    ShipUnit& Moor(const ShipSpec& spec);
    static void StartLife(ShipUnit& ship, const ShipSpec& spec);
    /// Through its hurtbox.
    static void Hit(ShipUnit& ship, float damage, float crewDamage = 0.0f);

private:
    int _mooredCount = 0;
};

} // namespace Tests
