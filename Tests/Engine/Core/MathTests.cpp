/*
 * Pins down the conventions other code relies on: axis directions, the order of Euler angles,
 * rounding, transform hierarchies, random ranges and date parsing. Most expectations are worked
 * out by hand. Vectors are compared through a matcher with a small tolerance, while results that
 * should involve no rounding are compared exactly.
 */
#include "Engine/Core/DateTime.h"
#include "Engine/Core/RandomStream.h"
#include "Tests/Support/EngineTest.h"

#include <set>

namespace Tests {
namespace {

using namespace Engine;

MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return Vector3::Distance(arg, expected) < 1e-3f;
}

TEST(Space, FollowsTheConventions) {
    // Positive yaw turns forward to the right and positive pitch tips it down. Roll applies first,
    // then pitch, then yaw: under (90, 90, 90) right becomes up, then forward, then right again.
    // Angles read back are wrapped, so -20 returns as 340. RotateTowards stops after 90 of the 135
    // degrees and keeps the length of 2.
    const std::pair<Vector3, Vector3> cases[] = {
        {Quaternion::Euler(0, 90, 0) * Vector3::Forward, Vector3::Right},
        {Quaternion::Euler(90, 0, 0) * Vector3::Forward, Vector3::Down},
        {Quaternion::Euler(90, 90, 90) * Vector3::Right, Vector3::Right},
        {Quaternion::Euler(-20, 200, 40).EulerAngles(), {340, 200, 40}},
        {Quaternion::LookRotation({-1, 1, 0}).EulerAngles(), {315, 270, 0}},
        {Quaternion::LookRotation(Vector3::Back) * Vector3::Up, Vector3::Up},
        {Quaternion::LookRotation(Vector3::Up) * Vector3::Forward, Vector3::Up},
        {Vector3::RotateTowards(Vector3::Forward * 2.0f, {1, 0, -1}, 90.0f), {2, 0, 0}},
        {Vector3{1e-6f, 0, 0}.Normalized(), Vector3::Zero},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_THAT(actual, IsNear(expected));
    }
    // A zero vector has no direction, so these calls need a defined answer: no rotation and an
    // angle of 0.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero), Quaternion::Identity);
    EXPECT_EQ(Vector3::Angle(Vector3::Right, Vector3::Zero), 0.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward, Vector3::Right, Vector3::Up), 90.0f);
    // The difference takes the short way across the wrap, +20 and not -340.
    EXPECT_FLOAT_EQ(Math::DeltaAngle(350.0f, 10.0f), 20.0f);
    // Halves go to the even neighbour: 2 + 4 = 6, where rounding them up would give 3 + 4 = 7.
    EXPECT_EQ(Math::RoundToInt(2.5) + Math::RoundToInt(3.5), 6);
}

using TransformTest = EngineTest;

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseAndAChildThenFollowsItsParent) {
    Transform& ship = GameObject::Create("Ship").GetTransform();
    ship.SetPositionAndRotation({10, 0, 0}, Quaternion::Euler(0, 90, 0));
    ship.SetLocalScale(Vector3::One * 2.0f);
    Transform& gun = GameObject::Create("Gun").GetTransform();
    gun.SetPosition({14, 0, 0});
    gun.SetParent(ship);
    // The gun is 4 units ahead of a ship that faces right, and the ship's scale of 2 halves that
    // to 2 in local units. Once the ship faces forward, the gun sits at 2 * 2 = 4 along z.
    EXPECT_THAT(gun.LocalPosition(), IsNear(Vector3{0, 0, 2}));
    EXPECT_THAT(gun.WorldScale(), IsNear(Vector3::One));
    ship.SetRotation(Quaternion::Identity);
    EXPECT_THAT(gun.Position(), IsNear(Vector3{10, 0, 4}));
    EXPECT_THAT(gun.Forward(), IsNear(Vector3::Left));
    // The gun is already below the ship, so accepting this would close a loop in the hierarchy.
    EXPECT_THROW(ship.SetParent(gun), std::logic_error);
}

TEST_F(TransformTest, AMoveReachesEveryPartBelowThatWasLookedAtSince) {
    Transform& ship = GameObject::Create("Ship").GetTransform();
    Transform& deck = GameObject::Create("Deck", &ship).GetTransform();
    Transform& gun = GameObject::Create("Gun", &deck).GetTransform();
    Transform& flag = GameObject::Create("Flag", &ship).GetTransform();
    gun.SetLocalPosition({0, 1, 0});
    for (const float x : {1.0f, 2.0f, 3.0f}) {
        ship.SetPosition({x, 0, 0});
        // Reading the position between moves matters: a world pose remembered from one round must
        // not survive the next move.
        EXPECT_THAT(gun.Position(), IsNear(Vector3{x, 1, 0}));
    }
    // Only the deck is looked at between these moves; the gun below it must still follow.
    EXPECT_THAT(deck.Position(), IsNear(Vector3{3, 0, 0}));
    ship.SetPosition({4, 0, 0});
    EXPECT_THAT(deck.Position(), IsNear(Vector3{4, 0, 0}));
    ship.SetPosition({5, 0, 0});
    // The flag was not read during any of the earlier moves, yet it must show the latest one.
    EXPECT_THAT(flag.Position(), IsNear(Vector3{5, 0, 0}));
    EXPECT_THAT(gun.Position(), IsNear(Vector3{5, 1, 0}));
    deck.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(gun.Position(), IsNear(Vector3{5, 1, 1}));
}

TEST(RandomStream, IntegerRangesExcludeTheirUpperBound) {
    RandomStream stream(7);
    std::set<int> drawn;
    for (int draw = 0; draw < 100; ++draw) {
        drawn.insert(stream.Range(-1, 2));
    }
    // The set is sorted and free of duplicates, so this shows both that 2 is never drawn and that
    // each of the three allowed values turns up within 100 draws.
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
}

TEST(DateTime, ReadsZonesAndFractionsAndRefusesImpossibleDates) {
    // Half past midnight at +01:00 is 23:30 UTC on the day before, which is 29 February in the
    // leap year 2024.
    EXPECT_EQ(DateTime::Parse("2024-03-01T00:30:00.25+01:00").value().ToIsoText(), "2024-02-29T23:30:00.2500000Z");
    // Ticks count from 0001-01-01, so the following day is exactly 86,400 seconds in.
    EXPECT_EQ(DateTime::Parse("0001-01-02").value().ticks, 86'400 * DateTime::TicksPerSecond);
    // Among the refused texts are 29 February in a common year, an hour of 24 and a valid date
    // with words after it.
    for (const char* text : {"", "2023-02-29", "2024-01-01T24:00:00", "2024-01-01 soon"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

} // namespace
} // namespace Tests
