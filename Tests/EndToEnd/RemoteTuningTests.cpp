/*
 * Writes a configuration into the local cloud's folder, restarts the game so that start-up reads
 * it, and compares what the ships and the screen are like with an earlier, untuned start. At sea
 * the same scene is measured once with an empty configuration and once with a tuned one, so the
 * expectations are ratios and not fixed numbers. In the tutorial the two measurements must agree
 * instead. The configuration has to be written before the restart.
 */
#include "Platform/Cloud/CloudStore.h"
#include "Scripts/Crew/CrewComponent.h"
#include "Scripts/Units/ShipUnitEntity.h"
#include "Tests/EndToEnd/EnemyTest.h"
#include "Tools/Drive/Widgets.h"

#include <fstream>

namespace Tests {

using namespace Engine;
using namespace Corvane;
using Drive::Widgets::IsVisible;

namespace {

/// What the local cloud serves as remote configuration from the next start on.
void Serve(Drive::Driver& game, const std::string& config) {
    // The unnamed stream dies at the end of this statement, which flushes and closes the file, so
    // the whole text is on disk before the caller restarts. Opening it also wipes what an earlier
    // call served.
    std::ofstream(game.Services().Options().cloudFolder / Platform::CloudStore::RemoteConfigFileName) << config;
}

/// What the tuning served at start-up does to the first sea.
class RemoteTuning : public EnemyTest {
protected:
    struct Sea {
        float playerHealth = 0.0f;
        float enemyHealth = 0.0f;
        int ships = 0;
        int crewed = 0;
        bool showsSpeedSlider = false;
    };

    Sea StartWith(const std::string& config) {
        Serve(Game(), config);
        RestartInPort();
        LoadEmptySea();

        // Braced initialisers run in order, so the player's health is read before the boat is
        // spawned; the two counts stay zero until the loop below.
        Sea sea{.playerHealth = Player().unitEntity->healthComponent->MaxHealth(),
                .enemyHealth = Spawn("scavenger_boat", OpenWater + Vector3(0, 0, 60), AddHome(OpenWater))
                                   .unitEntity->healthComponent->MaxHealth(),
                .showsSpeedSlider = IsVisible("SpeedSlider")};
        // A zone that leaves the chance of a crew to the tuning.
        AddZone(
            R"("position": [10, -130], "spawnRadius": 110, "maxAlive": 6, "interval": 1, "factions": {"Spanish": 1}, "enemies": ["scavenger_boat"])");
        Game().Step(12);
        for (const Ref<Enemy>& enemy : FindAllInScene<Enemy>()) {
            const auto* unit = dynamic_cast<const Units::ShipUnitEntity*>(enemy->unitEntity.Get());
            ++sea.ships;
            // A unit of another type, one without a crew component and one whose crew has no
            // health all add 0.
            sea.crewed += unit != nullptr && unit->crewComponent && unit->crewComponent->MaxHealth() > 0.0f ? 1 : 0;
        }
        return sea;
    }
};

TEST_F(RemoteTuning, TheServedValuesReachTheShipsTheirCrewsAndTheControls) {
    const Sea plain = StartWith("{}");
    const Sea tuned =
        StartWith(R"({"global_health_multiplier": 2, "boarding_crew_chance": 0, "alternative_control_scheme": true})");

    EXPECT_FLOAT_EQ(tuned.playerHealth, 2.0f * plain.playerHealth);
    EXPECT_FLOAT_EQ(tuned.enemyHealth, 2.0f * plain.enemyHealth);
    EXPECT_FALSE(plain.showsSpeedSlider);
    EXPECT_TRUE(tuned.showsSpeedSlider);
    EXPECT_GE(plain.ships, 6);
    EXPECT_EQ(plain.crewed, plain.ships - 1) << "all but the one spawned by hand, without a crew";
    EXPECT_EQ(tuned.ships, plain.ships);
    EXPECT_EQ(tuned.crewed, 0);
}

class TutorialTuning : public GameTest {};

TEST_F(TutorialTuning, TheFirstVoyageSailsOnTheAuthoredValues) {
    const auto playerHealth = [this] {
        Play("until scene Tutorial\nuntil hidden LoadingCurtain");
        return Resolve<Units::Player::PlayerController>().unitEntity->healthComponent->MaxHealth();
    };
    const float plain = playerHealth();
    Serve(Game(), R"({"global_health_multiplier": 2})");
    Restart();
    EXPECT_FLOAT_EQ(playerHealth(), plain);
}

} // namespace
} // namespace Tests
