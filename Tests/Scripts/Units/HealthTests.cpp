/*
 * Exercises hit points on bare objects: damage, healing over time, regeneration, and the crew's
 * variant of the same component. Each case builds its component through one template and changes
 * its health, and where a rule depends on time it lets simulated seconds pass. Events are tallied
 * in a counter on the fixture, so a case can tell one death from two.
 */
#include "Scripts/Crew/CrewComponent.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

using namespace Engine;
using Corvane::Components::Health::HealthComponent;
using Corvane::Components::Health::RegenCondition;
using Corvane::Components::Health::RegenValueType;
using Corvane::Crew::CrewComponent;

namespace {

class Health : public EngineTest, public Object {
protected:
    template <class T = HealthComponent>
    T& Make(float maxHealth) {
        auto& health = GameObject::Create("Hull").AddComponent<T>();
        health.Init(maxHealth);
        return health;
    }

    void Count(Event<>& event) {
        event.Add(this, [this] { ++raised; });
    }

    int raised = 0;
};

TEST_F(Health, DiesOnceAndStaysDeadWithAllThatShareIt) {
    auto& keep = Make(30.0f);
    auto& tower = Make(0.0f);
    // The tower brings no points of its own: once linked, both read and change the keep's 30. Then
    // 30 - 45 leaves both at -15, and the later +50 cannot lift the dead.
    tower.LinkToMaster(keep);
    Count(tower.OnDeath);

    keep.SetInvulnerable(true);
    tower.ChangeHealth(-10.0f);
    EXPECT_EQ(tower.Health(), 30.0f);

    keep.SetInvulnerable(false);
    tower.ChangeHealth(-45.0f);
    keep.ChangeHealth(50.0f);
    EXPECT_EQ(keep.Health(), -15.0f);
    EXPECT_TRUE(tower.IsDead());
    EXPECT_EQ(raised, 1);
}

TEST_F(Health, HealsAlongALineThatMakesGoodNewDamage) {
    auto& hull = Make(100.0f);
    hull.ChangeHealth(-60.0f);
    hull.HealToMaxOverTime(3.0f);
    RunSeconds(0.5);
    hull.ChangeHealth(-10.0f);
    RunSeconds(0.5);
    // Healing 60 points in 3 seconds is 20 a second, so the line stands at 60 after one second.
    // The 10 lost on the way is made good, not subtracted.
    EXPECT_NEAR(hull.Health(), 60.0f, 1.0f);
    RunSeconds(2.1);
    EXPECT_EQ(hull.Health(), 100.0f);
}

TEST_F(Health, RegeneratesOnlyOutOfCombatAlsoWhenHandedItsTrackerAgain) {
    auto& hull = Make(500.0f);
    hull.regen = {2.0f, RegenValueType::Percent, RegenCondition::OutOfCombat};
    const auto tracker = std::make_shared<Corvane::Units::OutOfCombatTracker>(1.0f);
    hull.SetOutOfCombatTracker(tracker);
    hull.SetOutOfCombatTracker(tracker);
    hull.ChangeHealth(-100.0f);
    tracker->NotifyDamageReceived();

    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        tracker->Update();
    }
    // The blow leaves 400; one second out of combat at 2 percent of 500 adds 10.
    EXPECT_NEAR(hull.Health(), 410.0f, 0.5f);
}

TEST_F(Health, TheLastFewHandsGiveUpOnce) {
    auto& crew = Make<CrewComponent>(100.0f);
    Count(crew.OnCrewDead);
    crew.ChangeHealth(-96.5f);
    EXPECT_FALSE(crew.IsDead());
    // With 3.5 left the crew still holds, with 2.9 it does not, so death comes above zero.
    crew.ChangeHealth(-0.6f);
    crew.ChangeHealth(-5.0f);
    EXPECT_TRUE(crew.IsDead());
    EXPECT_EQ(raised, 1);

    crew.ChangeHealth(1.0f);
    EXPECT_FALSE(crew.IsDead());
    EXPECT_EQ(crew.Health(), 1.0f);
}

TEST_F(Health, ACrewThatDiedBelowZeroHealsToFullWithoutDyingAgain) {
    auto& crew = Make<CrewComponent>(100.0f);
    crew.ChangeHealth(-160.0f);
    // Subscribed after the first death, so the counter can only show a second one.
    Count(crew.OnCrewDead);
    Time::SetTimeScale(0.0f);
    RunFrames();
    crew.HealToMaxOverTime(3.0f);
    Time::SetTimeScale(1.0f);
    RunSeconds(3.2);
    EXPECT_EQ(crew.Health(), 100.0f);
    EXPECT_EQ(raised, 0);
}

TEST_F(Health, NewHandsComeAboardOnlyWhenAskedFor) {
    auto& crew = Make<CrewComponent>(100.0f);
    crew.ChangeHealth(-60.0f);
    crew.SetPower(150.0f);
    RunSeconds(0.5);
    EXPECT_EQ(crew.Health(), 40.0f);
    crew.ApplyPendingRestore(1.0f);
    RunSeconds(1.1);
    crew.ApplyPendingRestore(1.0f);
    RunSeconds(1.1);
    // The two restores together give the 50 places gained just once: 40 + 50 = 90.
    EXPECT_FLOAT_EQ(crew.Health(), 90.0f);
    EXPECT_EQ(crew.MaxHealth(), 150.0f);
}

} // namespace

} // namespace Tests
