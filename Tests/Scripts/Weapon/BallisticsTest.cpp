/*
 * Checks the aiming mathematics: launch velocities and flight times, the sector in which a weapon
 * may fire, and the predicted position of a moving target. Muzzles stand 3 above the origin and
 * face forward along z. Expected values come from the equations of motion or from cases on either
 * side of a limit, so changing a default of AttackSector or a threshold in the prediction moves
 * them.
 */
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Helpers/BallisticSolver.h"
#include "Scripts/Ship/Data/AttackSector.h"
#include "Scripts/Weapon/TargetLead.h"
#include "Scripts/Weapon/WeaponFireCheckService.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

using namespace Engine;
using namespace Corvane::Helpers::BallisticSolver;

namespace {

class BallisticsTest : public EngineTest {
protected:
    static Rigidbody& MovingBody(Vector3 velocity, float yawRate = 0.0f) {
        auto& body = GameObject::Create("Ship").AddComponent<Rigidbody>();
        body.SetLinearVelocity(velocity);
        body.SetAngularVelocity(Vector3::Up * yawRate);
        return body;
    }

    static Transform& Muzzle() {
        Transform& muzzle = GameObject::Create("Muzzle").GetTransform();
        muzzle.SetPosition({0, 3, 0});
        return muzzle;
    }
};

TEST_F(BallisticsTest, BothArcsComeDownOnTheTargetAtTheFlightTime) {
    const Transform& muzzle = Muzzle();
    const Vector3 target{0, 2, 40};
    for (const auto& [mode, speed, modifier] :
         {std::tuple{Mode::Low, 30.0f, 1.0f}, {Mode::High, 30.0f, 1.0f}, {Mode::High, 80.0f, 10.0f}}) {
        const Vector3 velocity = TryGetBallisticVelocity(muzzle, target, speed, 50.0f, mode, modifier).value();
        // The path is worked out here from the launch velocity and gravity alone, so an error
        // shared by the solver's velocity and flight time would still show as a miss.
        const auto positionAt = [&, gravity = Gravity(modifier)](float t) {
            return muzzle.Position() + velocity * t + Vector3::Down * (0.5f * gravity * t * t);
        };
        EXPECT_NEAR(velocity.Magnitude(), speed, 0.01f);
        // For a target almost level with the muzzle, the two arcs lie on either side of 45
        // degrees, where the upward and forward speeds are equal.
        EXPECT_EQ(velocity.y > velocity.z, mode == Mode::High);
        EXPECT_LT(
            Vector3::Distance(positionAt(TryGetFlightTime(muzzle, target, speed, modifier, mode).value()), target),
            0.05f);
        // This variant times the fall to height 0, not to the target's height of 2.
        EXPECT_NEAR(positionAt(TryGetFlightTimeOld(muzzle, target, speed, modifier, mode).value()).y, 0.0f, 0.05f);
    }
}

TEST_F(BallisticsTest, ACannonFiresOnlyAheadButAMortarAnyWayWithinItsRange) {
    struct Case {
        Vector3 target;
        float speed;
        bool alongFacing;
        bool towardsTarget;
    };
    const Transform& muzzle = Muzzle();
    // The cannon's range counts only the distance along its facing: {40, 2, 40} is 40 ahead and
    // allowed, though it lies 56.6 away and beyond the mortar's 50. A target straight to the side
    // has nothing ahead, and one right below the muzzle gives neither weapon a direction.
    for (const Case& c : {Case{{10, 2, 30}, 30, true, true},
                          {{30, 2, 0}, 30, false, true},
                          {{0, 2, -30}, 30, false, true},
                          {{40, 2, 40}, 30, true, false},
                          {{0, 2, 51}, 30, false, false},
                          {{0, 2, 45}, 15, false, false},
                          {{0, 0, 0}, 30, false, false}}) {
        SCOPED_TRACE(fmt::format("{}, {}", c.target.x, c.target.z));
        const auto ball = TryGetBallisticVelocity(muzzle, c.target, c.speed, 50.0f, Mode::Low, 1.0f);
        const auto shell = TryGetBallisticVelocityToTarget(muzzle, c.target, c.speed, 50.0f, 1.0f);
        EXPECT_EQ(ball.has_value(), c.alongFacing);
        EXPECT_EQ(shell.has_value(), c.towardsTarget);
        // A refused shot becomes the zero vector, which passes both direction checks, so these
        // test only the shots that were granted. The cannon's shot never turns sideways, even for
        // a target at x = 10.
        EXPECT_EQ(ball.value_or(Vector3::Zero).x, 0.0f);
        EXPECT_NEAR(Vector3::Angle(shell.value_or(Vector3::Zero).Horizontal(), c.target.Horizontal()), 0.0f, 0.1f);
    }
}

TEST_F(BallisticsTest, TheSectorNarrowsWithDistanceAndLeansWithTheShipsCourse) {
    struct Case {
        float bearing;
        float distance;
        float sidewaysSpeed;
        bool isInside;
    };
    const Corvane::Ship::Data::AttackSector sector;
    const Corvane::Weapon::WeaponFireCheckService service;
    // At 27.5 away the edge lies between 27 and 28 degrees, while close up even 60 is inside. A
    // sideways speed of 1 changes nothing, but 1.1 swings the sector to the right far enough to
    // take in 28, and 10 swings it off -27.
    for (const Case& c : {Case{27, 27.5f, 0, true},
                          {28, 27.5f, 0, false},
                          {60, 1, 0, true},
                          {1, 51, 0, false},
                          {28, 27.5f, 1, false},
                          {28, 27.5f, 1.1f, true},
                          {-27, 27.5f, 10, false}}) {
        const Vector3 target = Vector3::FromYaw(c.bearing) * c.distance;
        EXPECT_EQ(service.IsInSector(target, &sector, {}, Vector3::Forward * 45, MovingBody({c.sidewaysSpeed, 0, 0})),
                  c.isInside)
            << c.bearing << " degrees at " << c.distance;
    }
    // Without a sector there is no limit, even 500 behind, and no body is needed.
    EXPECT_TRUE(service.IsInSector({0, 0, -500}, nullptr, {}, Vector3::Forward, nullptr));
}

TEST_F(BallisticsTest, GunnersTrustATurnAsFarAsTheirSkillGoes) {
    const auto predict = [](Vector3 velocity, float yawRate, float skill) {
        return Corvane::Weapon::GetPredictedPosition({}, MovingBody(velocity, yawRate), 2.0f, nullptr, skill);
    };
    // Vertical speed is ignored, and 0.3 is too slow to lead. A yaw rate of 0.04 counts as
    // straight: 10 for 2 seconds gives 20.
    EXPECT_EQ(predict({0, 5, 0.3f}, 0.0f, 1.0f), Vector3::Zero);
    EXPECT_EQ(predict({0, 5, 10}, 0.04f, 1.0f), Vector3(0, 0, 20));
    EXPECT_EQ(predict({0, 0, 10}, 0.5f, 0.0f), Vector3(0, 0, 20));
    EXPECT_NEAR(predict({0, 0, 10}, 0.5f, 1.0f).x, 8.35f, 0.05f);
    // Half the skill gives about half the sideways shift, 8.35 / 2 = 4.17, and the sign follows
    // the turn.
    EXPECT_NEAR(predict({0, 0, 10}, -0.5f, 0.5f).x, -4.17f, 0.05f);
}

} // namespace

} // namespace Tests
