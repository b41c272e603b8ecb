/*
 * Checks how bodies answer to forces, damping, teleports and deactivation, and how their
 * transforms relate to the simulated pose. Expected values are worked out by hand from a step of
 * 0.02 s and frames of 1/60 s. Forces that must last are added anew before every step by an
 * EachStep component, because a force acts for one step only.
 */
#include "Tests/Engine/Physics/PhysicsTest.h"

using namespace Engine;

namespace Tests {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, ADrivenShipReachesForceOverMassTimesDamping) {
    for (const float damping : {0.5f, 3.0f, 50.0f}) {
        Restart();
        const TestShip ship;
        // The expected speeds are 15, 2.5 and 0.15. At 50, damping times the step length is 1, so
        // a single step's damping is as large as the speed itself.
        ship.root.linearDamping = damping;
        ship.root.GetGameObject().AddComponent<EachStep>([&] { ship.root.AddForce({0, 0, 7500}); });
        // At the weakest damping the speed settles with a time constant of 2 s, so 30 s leave next
        // to nothing of the approach.
        RunSeconds(30);
        const float expected = 7500 / (TestShip::Mass * damping);
        EXPECT_TRUE(IsNear(ship.root.LinearVelocity(), {0, 0, expected}, expected * 0.002f)) << damping;
    }
}

TEST_F(RigidbodyTest, EachForceActsForOneStepAsItsModeSays) {
    const struct {
        ForceMode mode;
        float speed;
        float spin;
    } cases[] = {
        {ForceMode::Force, 0.05f, 0.025f}, {ForceMode::Acceleration, 0.2f, 0.2f}, {ForceMode::Impulse, 2.5f, 1.25f}};
    for (const auto& [mode, speed, spin] : cases) {
        Rigidbody& body = AddBody(Place("Body", {}));
        // With a mass of 4 this makes the inertia 8. A force of 10 for 0.02 s gives 10 * 0.02 / 4
        // = 0.05 and the torque 10 * 0.02 / 8 = 0.025; an impulse leaves out the time, an
        // acceleration the mass and inertia.
        body.inertiaPerMass = Vector3::One * 2.0f;
        body.mass = 4.0f;
        body.AddForce({10, 0, 0}, mode);
        body.AddTorque({0, 10, 0}, mode);
        // Ten steps, so that a force that went on acting would show as ten times the speed. They
        // last 0.2 s, hence the yaw of spin * 0.2.
        RunSteps(10);
        EXPECT_TRUE(IsNear(body.LinearVelocity(), {speed, 0, 0}, 1e-5f));
        EXPECT_TRUE(IsNear(body.GetTransform().Forward(), Vector3::FromYaw(spin * 0.2f * Math::Rad2Deg), 1e-4f));
    }
}

TEST_F(RigidbodyTest, AnOffCentrePushTurnsItAboutItsCentreOfMass) {
    Rigidbody& body = AddBody(Place("Body", {5, 0, 0}));
    body.centerOfMass = Vector3{0, 0, 2};
    // The centre of mass is at {5, 0, 2} in the world, so the push has an arm of one unit along z
    // and gives one unit of spin about y. In 50 steps, one second, the centre moves from x = 5 to
    // 6.
    body.AddForceAtPosition({1, 0, 0}, {5, 0, 3}, ForceMode::Impulse);
    RunSteps(50);
    EXPECT_TRUE(IsNear(body.AngularVelocity(), {0, 1, 0}, 1e-4f));
    EXPECT_TRUE(IsNear(body.GetTransform().TransformPoint({0, 0, 2}), {6, 0, 2}, 1e-3f));
}

TEST_F(RigidbodyTest, ABallLandsWhereTheParabolaSays) {
    for (const float gravityFactor : {1.0f, 4.0f}) {
        Restart();
        const Vector3 velocity{30, 25, 0};
        Rigidbody& ball = MakeBall({}, velocity);
        ball.useGravity = true;
        // Adds what is missing to the body's own gravity: nothing at a factor of 1, three times
        // gravity at 4.
        ball.GetGameObject().AddComponent<EachStep>([&] { ball.AddForce(Physics::Gravity * (gravityFactor - 1)); });
        ASSERT_TRUE(RunUntil([&] { return ball.Position().y < 0.0f; }));
        const float flightTime = 2 * velocity.y / (9.81f * gravityFactor);
        // The landing is noticed only at the end of a step, so x may be off by one step's travel,
        // 0.6.
        EXPECT_NEAR(ball.Position().x, velocity.x * flightTime, velocity.x * Time::FixedDeltaTime);
    }
}

TEST_F(RigidbodyTest, InterpolationIsSmoothOnScreenAndUnseenByTheSimulation) {
    Rigidbody& ball = MakeBall({}, {12, 0, 0});
    ball.interpolate = true;
    Transform& shown = ball.GetTransform();
    // During a step the transform must hold the simulated position, although between steps it
    // shows a blended one.
    ball.GetGameObject().AddComponent<EachStep>([&] { EXPECT_EQ(shown.Position(), ball.Position()); });
    RunFrames(3);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = shown.Position().x;
        // Turning the shown transform must not disturb the smoothing of its position, 0.2 a frame.
        shown.Rotate({0, 1, 0});
        RunFrames();
        EXPECT_NEAR(shown.Position().x - before, 12.0f / 60, 1e-3f);
    }

    shown.SetPosition({0, 0, 100});
    RunFrames();
    // The tolerance leaves room for one step's travel, 0.24, but not for a blend from the old
    // place.
    EXPECT_TRUE(IsNear(shown.Position(), {0, 0, 100}, 0.25f));
}

TEST_F(RigidbodyTest, ChildBodiesStayBehindPhysicsButFollowATeleport) {
    Rigidbody& loose = AddBody(Place("Loose", {0, 5, 0}));
    Rigidbody& parent = MakeBall({}, {10, 0, 0});
    parent.interpolate = true;
    loose.GetTransform().SetParent(parent.GetTransform());
    Rigidbody& carried = AddBody(parent.GetGameObject().CreateChild("Carried"));
    carried.SetKinematic(true);
    RunFrames(61);
    // The loose body keeps its place in the world while its parent moves about 10 units; the
    // kinematic one stays with the parent.
    EXPECT_TRUE(IsNear(loose.GetTransform().Position(), {0, 5, 0}, 1e-4f));
    EXPECT_TRUE(IsNear(carried.GetTransform().LocalPosition(), {}, 1e-4f));

    // Starts from the shown position, so that the jump is purely along z and the loose body's x
    // stays 0.
    parent.SetPosition(parent.GetTransform().Position() + Vector3{0, 0, 50});
    RunFrames();
    EXPECT_TRUE(IsNear(loose.Position(), {0, 5, 50}, 1e-3f));
}

TEST_F(RigidbodyTest, APooledBodyStartsItsNextLifeAtRest) {
    Rigidbody& ball = MakeBall({}, {10, 0, 0});
    // Still pending when the ball is switched off; neither it nor the velocity may survive into
    // the next life.
    ball.AddForce({1000, 0, 0});
    ball.GetGameObject().SetActive(false);
    ball.GetTransform().SetPosition({0, 7, 0});
    EXPECT_EQ(ball.Position(), (Vector3{0, 7, 0})); // Out of the world, its transform tells it nothing.
    RunSteps(5);
    ball.GetGameObject().SetActive(true);
    RunSteps(5);
    EXPECT_EQ(ball.Position(), (Vector3{0, 7, 0}));
}

TEST_F(RigidbodyTest, AForceThatIsNotANumberIsReportedAndGoesNoFurther) {
    const TestShip ship;
    ship.root.AddForce({std::nanf(""), 0, 0});
    RunSteps(5);
    // Reported once, although five steps follow. The hull is hinged to the root, so a bad value
    // let through could reach it.
    EXPECT_EQ(log.TakeErrors("not finite"), 1u);
    EXPECT_TRUE(IsNear(ship.hull.Position(), {}, 1e-3f));
}

} // namespace
} // namespace Tests
