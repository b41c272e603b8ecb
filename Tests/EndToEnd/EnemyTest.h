#pragma once

#include "Content/Enemies/UnitCatalogue.h"
#include "Content/Enemies/Zones.h"
#include "Engine/Core/JsonReader.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Enemies/FSM/FSMStates.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Zones/BaseZoneSpawner.h"
#include "Tests/EndToEnd/PortTest.h"

#include <vector>

namespace Tests {

/// The first sea without its own enemies, for tests that put single ships on it. The player lies still in open water.
class EnemyTest : public PortTest {
protected:
    using Enemy = Corvane::Units::Enemies::EnemyController;
    using Faction = Corvane::Factions::Faction;

    static constexpr Engine::Vector3 OpenWater{10.0f, 0.0f, -130.0f};

    void SetUp() override;
    void LoadEmptySea();

    Corvane::Units::Player::PlayerController& Player() { return Resolve<Corvane::Units::Player::PlayerController>(); }
    void MovePlayer(Engine::Vector3 position);
    float DistanceToPlayer(const Enemy& enemy);

    /// From the members of a map's entry, without its name.
    Corvane::Zones::BaseZoneSpawner& AddZone(const std::string& members);
    /// A zone that spawns nothing by itself.
    Corvane::Zones::BaseZoneSpawner& AddHome(Engine::Vector3 position,
                                             const std::string& members = R"("returnRadius": 300)");
    Enemy& Spawn(const std::string& id, Engine::Vector3 position, Corvane::Zones::BaseZoneSpawner& home,
                 bool hasCrew = false, Faction faction = Faction::Spanish);

    /// As the player's guns would.
    void Hit(Corvane::Units::UnitEntity& unit, float damage);
    void Sink(Enemy& enemy) { Hit(*enemy.unitEntity, 1e6f); }

    static std::string_view StateOf(const Enemy& enemy) { return enemy.GetStateMachine()->ActiveStateName(); }
    static Engine::Vector3 PositionOf(const Enemy& enemy) { return enemy.GetTransform().Position().Horizontal(); }
    [[nodiscard]] bool AwaitState(const Enemy& enemy, std::string_view state, double seconds);

    /// The times of our volleys and of our shot striking one foe, from now on, while he is afloat.
    class VolleyLog {
    public:
        VolleyLog(Corvane::Units::Player::PlayerController& player, Enemy& foe);
        /// He was fired on three times or more, and every volley struck him: the guns start to reload once their
        /// balls are away, which reach him in well under a second.
        void ExpectEveryVolleyStruck() const;

    private:
        std::vector<double> _volleys; ///< A second apart at least, as one volley's guns start to reload together.
        std::vector<double> _strikes;
    };
};

} // namespace Tests
