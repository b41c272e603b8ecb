/*
 * Tests hinges, springs and welds by running them for seconds or minutes and comparing the resting
 * state with simple statics. Most scenes use TestShip, whose hull hangs on a root body by a hinge,
 * and HingeGap and Roll measure how well that joint holds. Ropes are made by one helper that
 * returns the joint for further tuning. Forces that must persist are applied in each step by an
 * EachStep component.
 */
#include "Engine/Physics/FixedJoint.h"
#include "Engine/Physics/SpringJoint.h"
#include "Engine/Scene/Random.h"
#include "Tests/Engine/Physics/PhysicsTest.h"

using namespace Engine;

namespace Tests {
namespace {

using JointTest = PhysicsTest;

SpringJoint& Tie(GameObject& object, Rigidbody& other, float spring, float damper, float length) {
    auto& rope = object.AddComponent<SpringJoint>();
    rope.spring = spring;
    rope.damper = damper;
    rope.maxDistance = length;
    rope.SetConnectedBody(other);
    return rope;
}

TEST_F(JointTest, AHullStaysSteadyThroughTenMinutesOfPushes) {
    const TestShip ship;
    auto& helm = ship.root.GetGameObject().AddComponent<EachStep>([&] {
        ship.root.AddForce(ship.root.GetTransform().Forward() * 7500);
        // The torque grows with the shortfall from 40 degrees a second, so the ship settles into a
        // steady turn.
        ship.root.AddTorque({0, 100 * (40 - ship.root.AngularVelocity().y * Math::Rad2Deg), 0});
    });
    float widestRoll = 0;
    float widestGap = 0;
    for (int step = 0; step < 30'000; ++step) {
        // At 50 steps a second this is one push every 3 seconds, and 30,000 steps make ten
        // minutes.
        if (step % 150 == 0) {
            const Vector3 push = Vector3::FromYaw(Random::Range(0.0f, 360.0f)) * 3000;
            // Pushing 6 units above the hull's centre makes it roll as well as slide.
            ship.hull.AddForceAtPosition(push, ship.hull.Position() + Vector3{0, 6, 0}, ForceMode::Impulse);
        }
        RunSteps(1);
        widestRoll = std::max(widestRoll, std::abs(ship.Roll()));
        widestGap = std::max(widestGap, ship.HingeGap());
    }
    // The lower bound proves that the pushes really rock the hull; the upper one is the hinge's
    // limit of 20 degrees plus a little give.
    EXPECT_GT(widestRoll, 6);
    EXPECT_LT(widestRoll, 21);
    EXPECT_LT(widestGap, 0.05f);

    helm.SetEnabled(false);
    RunSeconds(15);
    // Exact equality is fair here because the root's movement along y is frozen.
    EXPECT_EQ(ship.root.Position().y, 0);
    EXPECT_TRUE(IsNear(ship.hull.GetTransform().Up(), Vector3::Up, 0.002f));
    EXPECT_TRUE(IsNear(ship.hull.GetTransform().Forward(), ship.root.GetTransform().Forward(), 0.002f));
}

TEST_F(JointTest, ABoardedHullHeelsToItsLimitAndIsUprightAfterARespawn) {
    // A weight on the left rolls the hull to +35 and one on the right to -25, so each end of the
    // uneven limits is reached.
    for (const auto& [weightSide, roll] : {std::pair{-4.2f, 35.0f}, {4.2f, -25.0f}}) {
        Restart();
        const TestShip ship;
        RunSteps(1);
        ship.hull.centerOfMass = Vector3{weightSide, 0, 0};
        ship.hull.useGravity = true;
        // With the spring on, the hull would be pulled upright instead of resting against its
        // limit.
        ship.hinge.useSpring = false;
        ship.hinge.limits = {-25, 35};
        RunSeconds(4);
        EXPECT_NEAR(ship.Roll(), roll, 1);
        EXPECT_TRUE(IsNear(ship.hull.Position(), {}, 0.5f));

        // The joint is let go before the two bodies are moved one after the other, and tied again
        // when they line up. Otherwise it would briefly span the whole distance.
        ship.hinge.SetConnectedBody(nullptr);
        ship.root.SetPosition({300, 0, -200});
        ship.root.SetRotation(Quaternion::Euler(0, 120, 0));
        ship.hull.SetPosition(ship.root.Position());
        ship.hull.SetRotation(ship.root.Rotation());
        ship.hinge.SetConnectedBody(ship.root);
        ship.hull.centerOfMass.reset();
        ship.hull.useGravity = false;
        ship.hinge.useSpring = true;
        RunSeconds(4);
        EXPECT_NEAR(ship.Roll(), 0, 0.1f);
        EXPECT_TRUE(IsNear(ship.hull.Position(), {300, 0, -200}, 0.2f));
    }
}

TEST_F(JointTest, AKinematicRootCarriesItsHull) {
    const TestShip ship;
    ship.root.SetKinematic(true);
    for (int step = 1; step <= 100; ++step) {
        // In 100 steps the root moves 0.2 * 100 = 20 units and turns 0.9 * 100 = 90 degrees, so
        // the hull ends up facing right.
        ship.root.MovePosition({0.2f * step, 0, 0});
        ship.root.MoveRotation(Quaternion::Euler(0, 0.9f * step, 0));
        RunSteps(1);
        ASSERT_LT(ship.HingeGap(), 0.01f);
    }
    EXPECT_EQ(ship.root.Position(), (Vector3{20, 0, 0}));
    EXPECT_TRUE(IsNear(ship.hull.Rotation() * Vector3::Forward, Vector3::Right, 0.01f));
}

TEST_F(JointTest, ARopeIsSlackAndThenStretchesByWeightOverStiffness) {
    for (const auto& [mass, damper] : {std::pair{1000.0f, 6000.0f}, {1000.0f, 0.0f}, {1.0f, 0.0f}}) {
        Restart();
        Rigidbody& weight = AddBody(Place("Weight", {0, -1, 0}));
        weight.mass = mass;
        weight.useGravity = true;
        Tie(Place("Hook", {}), weight, 60'000, damper, 5);
        RunSteps(25);
        // After 25 steps, half a second, the weight has fallen little more than a unit from -1.
        // The rope of 5 is still slack, so the speed must be that of free fall.
        EXPECT_NEAR(weight.LinearVelocity().y, -9.81f / 2, 1e-3f);
        RunSeconds(20);
        // A mass of 1000 stretches the rope by 1000 * 9.81 / 60,000, about 0.16. The weight must
        // come to rest there even with a damper of 0.
        EXPECT_NEAR(weight.Position().y, -5 - mass * 9.81f / 60'000, 0.005f) << mass << " " << damper;
    }
}

TEST_F(JointTest, ABoarderIsTowedWithoutSlowingItsPrey) {
    const TestShip prey;
    const TestShip boarder({9, 0, -20});
    prey.root.GetGameObject().AddComponent<EachStep>([&] { prey.root.AddForce({0, 0, 7500}); });
    // A scale of 0 keeps the rope's pull off the prey, which therefore still reaches its full
    // speed of 15.
    Tie(boarder.root.GetGameObject(), prey.root, 60'000, 6000, 25).connectedMassScale = 0;
    RunSeconds(30);
    EXPECT_TRUE(IsNear(prey.root.LinearVelocity(), {0, 0, 15}, 0.02f));
    // At equal speed the boarder meets the same drag as the prey, so the rope carries 7500 and
    // stretches 7500 / 60,000 = 0.125 beyond 25.
    EXPECT_NEAR(Vector3::Distance(prey.root.Position(), boarder.root.Position()), 25.125f, 0.05f);
}

TEST_F(JointTest, DockedHullsMeetOnlyIfTheJointLetsThemCollide) {
    for (const auto& [enableCollision, distance] : {std::pair{true, 5.6f}, {false, 1.0f}}) {
        Restart();
        const TestShip first;
        const TestShip second({12, 0, 0});
        SpringJoint& rope = Tie(first.hull.GetGameObject(), second.hull, 15'000, 2000, 1);
        // Equal minimum and maximum make the rope push as well as pull, holding the hulls 1 apart.
        // If they collide, their radii stop them at 2.8 + 2.8 = 5.6.
        rope.minDistance = 1;
        rope.enableCollision = enableCollision;
        RunSeconds(10);
        EXPECT_NEAR(Vector3::Distance(first.hull.Position(), second.hull.Position()), distance, 0.15f);
    }
}

TEST_F(JointTest, AWeldHoldsUntilItIsDestroyed) {
    Rigidbody& post = AddBody(Place("Post", {}));
    post.SetKinematic(true);
    Rigidbody& sign = AddBody(Place("Sign", {1, 0, 0}));
    sign.useGravity = true;
    auto& weld = sign.GetGameObject().AddComponent<FixedJoint>();
    weld.SetConnectedBody(post);
    sign.AddTorque({1, 2, 3}, ForceMode::Impulse);
    RunSeconds(2);
    // A point away from the sign's centre reveals a turn as well as a shift.
    EXPECT_TRUE(IsNear(sign.GetTransform().TransformPoint({0, 1, 1}), {1, 1, 1}, 0.01f));

    weld.DestroyComponent();
    RunSeconds(1);
    EXPECT_LT(sign.Position().y, -4);
}

} // namespace
} // namespace Tests
