#include "Scripts/Components/Health/HealthComponent.h"
#include "Tests/EndToEnd/EnemyTest.h"

namespace Tests {

using namespace Engine;

namespace {

class EnemyRepair : public EnemyTest {
protected:
    void Wait(double seconds) {
        (void)Game().RunUntil([] { return false; }, seconds);
    }
};

// A foe mends its hull by its ship's repair rate, but never while it is being shot at: only once ten seconds have
// passed since the last hit. Firing on us itself does not stop it mending.
TEST_F(EnemyRepair, AFoeMendsOnlyTenSecondsAfterTheLastHit) {
    for (const char* const id : {"patrol_sloop", "patrol_brig"}) {
        SCOPED_TRACE(id);
        Enemy& enemy = Spawn(id, OpenWater + Vector3{0.0f, 0.0f, -150.0f}, AddHome(OpenWater));
        auto& hull = *enemy.unitEntity->GetHealthComponent();
        const float rate = hull.regen.valuePerSecond;
        ASSERT_GT(rate, 0.0f);

        Hit(*enemy.unitEntity, hull.MaxHealth() * 0.5f);
        float lowest = hull.Health();
        // Under a shot every three seconds it does not gain a single point.
        for (int volley = 0; volley < 8; ++volley) {
            Wait(3.0);
            EXPECT_LE(hull.Health(), lowest) << "after volley " << volley;
            Hit(*enemy.unitEntity, 1.0f);
            lowest = hull.Health();
        }
        Wait(9.0);
        EXPECT_FLOAT_EQ(hull.Health(), lowest) << "mended within ten seconds of a hit";
        Wait(6.0);
        EXPECT_NEAR(hull.Health() - lowest, 5.0f * rate, rate) << "mends at its ship's rate once out of combat";

        Sink(enemy);
        Wait(1.0);
    }
}

} // namespace

} // namespace Tests
