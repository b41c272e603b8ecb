/*
 * Runs small scenes step by step and checks which contact messages arrive, in what order and with
 * which normal. ContactLog components record the messages as text, and their onEnter hook lets a
 * test change the world in the middle of a report. The scenes cover fast bodies, ships against
 * land, compound bodies, triggers and layer filtering. Where a result could depend on where in a
 * step the contact falls, the start position is varied in small increments.
 */
#include "Engine/Physics/ConvexCollider.h"
#include "Tests/Engine/Physics/PhysicsTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace Tests {
namespace {

using ContactTest = PhysicsTest;

ContactLog& Watch(const Component& component) {
    return component.GetGameObject().AddComponent<ContactLog>();
}

TEST_F(ContactTest, AFastBallHitsEvenAThinMovingHullAndPushesIt) {
    // The ball covers 2.4 units in a step; the starts spread over one such stride.
    for (float start = -10.0f; start < -7.6f; start += 0.2f) {
        Restart();
        const TestShip ship;
        ship.hull.GetComponent<CapsuleCollider>()->radius = 0.4f;
        ship.root.SetLinearVelocity({0, 0, 15});
        Rigidbody& ball = MakeBall({start, 0, 0}, {120, 0, 0});
        ball.mass = 10;
        ContactLog& hullLog = Watch(ship.hull);
        ContactLog& ballLog = Watch(ball);
        ballLog.onEnter = [&] {
            // The surfaces meet when the centres are 0.4 + 0.3 = 0.7 apart, so the ball must be
            // reported there and not where a full stride would have carried it.
            EXPECT_NEAR(ball.GetTransform().Position().x, -0.7f, 0.15f) << start;
            // Switching the ball off at its first contact keeps a rebound from adding further
            // lines.
            ball.GetGameObject().SetActive(false);
        };
        RunSteps(10);
        EXPECT_THAT(ballLog.lines, ElementsAre("enter Hull")) << start;
        EXPECT_THAT(hullLog.lines, ElementsAre("enter Ball")) << start;
        // Each side receives the normal that points towards itself: the ball is on the left, so
        // its own points left.
        EXPECT_TRUE(IsNear(ballLog.normal, Vector3::Left, 0.05f));
        EXPECT_TRUE(IsNear(hullLog.normal, Vector3::Right, 0.05f));
        EXPECT_NEAR(ship.root.LinearVelocity().x, 0.9f, 0.15f);
    }
}

TEST_F(ContactTest, ARamIsReportedBeforeAnyFixedUpdateSeesTheShipSlowed) {
    // At 15 units a second and 50 steps a second the ship covers 0.3 units in a step, so these
    // starts spread the impact over one whole step.
    for (float start = -20.0f; start < -19.7f; start += 0.05f) {
        Restart();
        const TestShip ram({0, 0, start});
        MakeBox("Rock", {}, {30, 10, 4});
        // Without damping the ship arrives at exactly the speed it was given, so any loss in the
        // sample comes from the impact.
        ram.root.linearDamping = 0;
        ram.root.SetLinearVelocity({0, 0, 15});
        // The hull is a body of its own; left at rest, it would drag on the root through the
        // hinge.
        ram.hull.SetLinearVelocity({0, 0, 15});
        float sampledSpeed = 0;
        ram.hull.GetGameObject().AddComponent<EachStep>([&] { sampledSpeed = ram.root.LinearVelocity().z; });
        ContactLog& contacts = Watch(ram.hull);
        ASSERT_TRUE(RunUntil([&] { return !contacts.lines.empty(); }));
        EXPECT_NEAR(sampledSpeed, 15, 0.01f);
        EXPECT_TRUE(IsNear(contacts.normal, Vector3::Back, 0.01f));
        RunSteps(20);
        // The rock's face is at z = -2 and the hull reaches 8.5 ahead of its centre, so they touch
        // at -10.5. The bound allows 0.1 of penetration.
        EXPECT_LT(ram.root.Position().z, -10.4f);
    }
}

TEST_F(ContactTest, AShipDrivenOntoAShoreSlidesAlongItAcrossTheSeams) {
    // Tiles 20 wide stand edge to edge with their near faces flush at z = 20. The seams between
    // them are where a sliding hull could catch.
    for (float left = -20; left < 400; left += 20) {
        auto& land = Place("Land", {left, 0, 20}).AddComponent<ConvexCollider>();
        for (const float y : {-6.0f, 4.0f}) {
            land.points.insert(land.points.end(), {{0, y, 0}, {20, y, 0}, {20, y, 20}, {0, y, 20}});
        }
    }
    const TestShip ship;
    ship.root.SetRotation(Quaternion::Euler(0, 45, 0));
    // The push at 45 degrees presses the ship against the shore while also driving it along.
    ship.root.GetGameObject().AddComponent<EachStep>([&] { ship.root.AddForce(Vector3::FromYaw(45) * 7500); });
    for (int step = 0; step < 1000; ++step) {
        RunSteps(1);
        ASSERT_LT(ship.hull.GetComponent<Collider>()->WorldBounds().max.z, 20.3f); // It arrives up to a step deep.
        ASSERT_LT(ship.HingeGap(), 0.15f);
        ASSERT_LT(std::abs(ship.Roll()), 5);
    }
    EXPECT_GT(ship.root.Position().x, 120);
}

TEST_F(ContactTest, EachColliderPairEntersStaysAndExitsOnItsObjectAndItsBody) {
    ContactLog& floorLog = Watch(MakeBox("Floor", {0, -1, 0}, {20, 2, 20}));
    Rigidbody& cart = AddBody(Place("Cart", {0, 1, 0}));
    cart.useGravity = true;
    BoxCollider& left = MakeBox("Left", {-1, 1, 0}, Vector3::One);
    BoxCollider& right = MakeBox("Right", {1, 1, 0}, Vector3::One);
    // The boxes enter the world without a body first, so parenting them afterwards tests that
    // existing colliders join the cart.
    RunSteps(1);
    left.GetTransform().SetParent(cart.GetTransform());
    right.GetTransform().SetParent(cart.GetTransform());
    ContactLog& cartLog = Watch(cart);
    ContactLog& leftLog = Watch(left);
    RunSteps(100);
    // The floor's top is at 0 and the boxes reach 0.5 below the cart's origin, so it rests at 0.5.
    EXPECT_NEAR(cart.Position().y, 0.5f, 0.03f);
    EXPECT_THAT(floorLog.Take(), ElementsAre("enter Left", "enter Right"));
    // The body hears of each of its colliders, hence two lines for one floor, while the left box
    // hears just its own.
    EXPECT_THAT(cartLog.Take(), ElementsAre("enter Floor", "enter Floor"));
    EXPECT_THAT(leftLog.Take(), ElementsAre("enter Floor"));

    leftLog.stays = 0;
    for (const bool isKinematic : {true, false}) {
        cart.SetKinematic(isKinematic);
        RunSteps(5);
    }
    // Two runs of 5 steps give 10 stays. Changing the kind of body must neither interrupt the
    // contact nor begin it anew.
    EXPECT_EQ(leftLog.stays, 10);
    EXPECT_THAT(floorLog.Take(), IsEmpty());

    right.SetEnabled(false);
    cart.GetGameObject().SetLayerRecursively(Layer{11});
    Physics::SetCollidingLayers(Layer{11}, {});
    RunSteps(50);
    // Disabling the right box reports no exit, whereas the layer change ends the left box's
    // contact with one. With nothing to stand on, the cart falls about 4.9 units in the 50 steps.
    EXPECT_THAT(floorLog.Take(), ElementsAre("exit Left"));
    EXPECT_LT(cart.Position().y, -4);
}

TEST_F(ContactTest, ATriggerNoticesEveryKindOfBodyThatStartsInsideOrPassesThrough) {
    const struct {
        bool isKinematic;
        bool isTrigger;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto [isKinematic, isTrigger] : cases) {
        Restart();
        BoxCollider& zone = MakeBox("Zone", {}, {8, 8, 8});
        zone.isTrigger = true;
        zone.GetTransform().SetEulerAngles({0, 45, 0});
        // The rock lies within the zone but has no body, so the zone must not mention it.
        MakeBox("Rock", {0, 3, 0}, Vector3::One);
        Rigidbody& ball = MakeBall({});
        ball.SetKinematic(isKinematic);
        ball.GetComponent<Collider>()->isTrigger = isTrigger;
        ContactLog& zoneLog = Watch(zone);
        ContactLog& ballLog = Watch(ball);
        RunSteps(2);
        // Switching to the other kind and back during the overlap must still leave a single enter.
        ball.SetKinematic(!isKinematic);
        RunSteps(2);
        ball.SetKinematic(isKinematic);
        EXPECT_THAT(zoneLog.Take(), ElementsAre("trigger enter Ball"));
        EXPECT_EQ(ball.Position(), Vector3::Zero);

        // From outside one face to outside the opposite one, never leaving the box around the zone.
        for (float along = -4; along < 4; along += 0.1f) {
            ball.MovePosition({along, 0, along});
            RunSteps(1);
        }
        EXPECT_THAT(ballLog.Take(),
                    ElementsAre("trigger enter Zone", "trigger exit Zone", "trigger enter Zone", "trigger exit Zone"));
    }
}

TEST_F(ContactTest, ATriggerMayGrowFromNothingMoveAndBeSwitched) {
    const TestShip ship({10, 0, 0});
    auto& pool = Place("Whirlpool", {}).AddComponent<SphereCollider>();
    pool.radius = 8;
    pool.isTrigger = true;
    ContactLog& contacts = Watch(pool);
    const auto after = [&](const std::function<void()>& change) {
        change();
        RunSteps(2);
        return contacts.Take();
    };
    Transform& transform = pool.GetTransform();
    // The hull's near side is at x = 10 - 2.8 = 7.2. A radius of 8 reaches it and 8.8 still does,
    // so growing adds no line. Disabling the pool is silent, but enabling it enters again. Moved
    // to -5, the pool ends at x = 3 and the hull exits.
    EXPECT_THAT(after([&] { transform.SetLocalScale(Vector3::Zero); }), IsEmpty());
    EXPECT_THAT(after([&] { transform.SetLocalScale(Vector3::One); }), ElementsAre("trigger enter Hull"));
    EXPECT_THAT(after([&] { transform.SetLocalScale(Vector3::One * 1.1f); }), IsEmpty());
    EXPECT_THAT(after([&] { pool.SetEnabled(false); }), IsEmpty());
    EXPECT_THAT(after([&] { pool.SetEnabled(true); }), ElementsAre("trigger enter Hull"));
    EXPECT_THAT(after([&] { transform.SetPosition({-5, 0, 0}); }), ElementsAre("trigger exit Hull"));
}

TEST_F(ContactTest, APickupTakenByOneHoldIsNotOfferedToTheNext) {
    Rigidbody& pickup = MakeBall({});
    int takers = 0;
    for (const float x : {-1.0f, 1.0f}) {
        // The holds span -2.5 to 0.5 and -0.5 to 2.5, so the ball at the origin is inside both in
        // the same step.
        BoxCollider& hold = MakeBox("Hold", {x, 0, 0}, {3, 3, 3});
        hold.isTrigger = true;
        Watch(hold).onEnter = [&] {
            ++takers;
            // Back to its pool and out again elsewhere, all within the hook.
            pickup.GetGameObject().SetActive(false);
            pickup.SetPosition({100, 0, 0});
            pickup.GetGameObject().SetActive(true);
        };
    }
    RunSteps(3);
    EXPECT_EQ(takers, 1);
}

TEST_F(ContactTest, TheLayerMatrixWorksBothWaysAndOnCollidersAlreadyInTheWorld) {
    constexpr Layer Balls{2};
    constexpr Layer Sea{31};
    MakeBox("Sea", {5, 0, 0}, {1, 9, 9}).GetGameObject().SetLayer(Sea);
    MakeBox("Rock", {10, 0, 0}, {1, 9, 9});
    MakeBox("Far rock", {11, 0, 0}, {0.1f, 9, 9});
    Rigidbody& ball = MakeBall({}, {120, 0, 0});
    ball.GetGameObject().SetLayer(Balls);
    ContactLog& contacts = Watch(ball);
    // One step takes the ball to 2.4, short of the sea's face at 4.5, so the rule changes while
    // both are already in the world.
    RunSteps(1);
    Physics::SetCollidingLayers(Sea, ~LayerMask{Balls});
    RunSteps(10);
    EXPECT_THAT(contacts.lines, ElementsAre("enter Rock"));
    // The rule was set from the sea's side and is read back from that of the balls.
    EXPECT_FALSE(Physics::CollidingLayers(Balls).Contains(Sea));
}

} // namespace
} // namespace Tests
