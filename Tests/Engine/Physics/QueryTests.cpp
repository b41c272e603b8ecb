/*
 * Checks that raycasts and sphere overlaps answer for colliders where they are now, whether or not
 * a physics step has run since they changed. The tests build small scenes, query them, move or
 * alter something and query again, some with no step in between and one with nothing but a step.
 * Expected values follow from the sizes and places given to the shapes. The table-driven tests
 * call Restart for each case, so that no collider of an earlier case can answer for a later one.
 */
#include "Engine/Physics/ConvexCollider.h"
#include "Tests/Engine/Physics/PhysicsTest.h"

using namespace Engine;

namespace Tests {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, BoundsAndRaysSeeEveryShapeTurnedAndScaledBeforeTheFirstStep) {
    const auto box = [](GameObject& object) -> Collider& {
        auto& collider = object.AddComponent<BoxCollider>();
        collider.size = {2, 3, 8};
        return collider;
    };
    const auto sphere = [](GameObject& object) -> Collider& { return object.AddComponent<SphereCollider>(); };
    const auto capsule = [](GameObject& object) -> Collider& {
        auto& collider = object.AddComponent<CapsuleCollider>();
        collider.direction = CapsuleCollider::Direction::Z;
        collider.height = 6;
        return collider;
    };
    const auto convex = [](GameObject& object) -> Collider& {
        auto& collider = object.AddComponent<ConvexCollider>();
        collider.points = {{-1, -2, 3}, {1, -2, 3}, {0, -2, -3}, {-1, 2, 3}, {1, 2, 3}, {0, 2, -3}, {0, 2, -3}};
        return collider;
    };
    const struct {
        // A plain function pointer, which the lambdas above convert to because they capture
        // nothing.
        Collider& (*add)(GameObject&);
        // World size after scaling and turning. The box's {2, 3, 8} times {1, 2, 3} is {2, 6, 24},
        // and the quarter turn about y swaps x and z to give {24, 6, 2}. The sphere stays round
        // and takes the largest factor, 3; the capsule's length follows z, 6 * 3 = 18.
        Vector3 size;
    } cases[] = {{box, {24, 6, 2}}, {sphere, {3, 3, 3}}, {capsule, {18, 2, 2}}, {convex, {18, 8, 2}}};

    for (const auto& [add, size] : cases) {
        Restart();
        GameObject& object = Place("Shape", {100, 0, 50});
        object.GetTransform().SetEulerAngles({0, 90, 0});
        object.GetTransform().SetLocalScale({1, 2, 3});
        Collider& collider = add(object);
        // The centre is local: scaled it is {0, 0, 3}, and the quarter turn lays that along +x,
        // hence 103 below.
        collider.center = {0, 0, 1};
        EXPECT_TRUE(IsNear(collider.WorldBounds().Center(), {103, 0, 50}, 1e-3f));
        EXPECT_TRUE(IsNear(collider.WorldBounds().Size(), size, 1e-3f));

        // The direction has length 2, yet the distance is expected in world units: 47 for the box,
        // whose top is at y = 3, and not 23.5.
        const auto hit = Physics::Raycast({103, 50, 50}, {0, -2, 0}, 70);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, &collider);
        EXPECT_NEAR(hit->distance, 50 - size.y / 2, 0.06f);
        EXPECT_TRUE(IsNear(hit->normal, Vector3::Up, 0.05f));
        // Two units aside in z clears every shape; the sphere reaches farthest that way, 1.5.
        EXPECT_FALSE(Physics::Raycast({103, 50, 52}, Vector3::Down, 70));
    }
}

TEST_F(QueryTest, AStillWorldAnswersAsBeforeAndSeesChangesOnceItEnds) {
    BoxCollider& rock = MakeBox("Rock", {0, 0, 0}, {4, 4, 4});
    const auto hitsAt = [](float x) { return Physics::Raycast({x, 10, 0}, Vector3::Down, 20).has_value(); };
    {
        // Two scopes may be open at once. Both end before the rock is moved, because only then are
        // changes expected to show.
        const Physics::StillWorld still;
        const Physics::StillWorld nested;
        EXPECT_TRUE(hitsAt(0));
        EXPECT_FALSE(hitsAt(10));
        EXPECT_TRUE(hitsAt(1.5f));
    }
    // The box now spans x from 8 to 12, so the two answers swap without a step having run.
    rock.GetTransform().SetPosition({10, 0, 0});
    EXPECT_FALSE(hitsAt(0));
    EXPECT_TRUE(hitsAt(10));
    {
        const Physics::StillWorld still;
        EXPECT_TRUE(hitsAt(10));
    }
    rock.GetGameObject().Destroy();
    RunSteps(1);
    EXPECT_FALSE(hitsAt(10));
}

TEST_F(QueryTest, ARayStopsAtTheFirstThingInItsMaskAndRange) {
    constexpr Layer Water{8};
    BoxCollider& rock = MakeBox("Rock", {0, -5, 0}, {4, 4, 4});
    BoxCollider& sea = MakeBox("Sea", {}, {100, 1, 100});
    sea.GetGameObject().SetLayer(Water);
    // The sea collides with no layer, yet a ray must still hit it: rays go by their own mask.
    Physics::SetCollidingLayers(Water, {});
    const auto firstHit = [](float range, LayerMask mask) {
        // A miss turns into a default RaycastHit, whose empty collider reads as nullptr.
        return Physics::Raycast({0, 10, 0}, Vector3::Down, range, mask).value_or(RaycastHit()).collider.Get();
    };
    EXPECT_EQ(firstHit(70, LayerMask::All()), &sea);
    EXPECT_EQ(firstHit(70, {Layer::Default}), &rock);
    // The rock's top is at y = -3, 13 below the start of the ray, so a range of 12 falls short.
    EXPECT_EQ(firstHit(12, {Layer::Default}), nullptr);
    rock.GetTransform().SetPosition({9, -5, 0});
    EXPECT_EQ(firstHit(70, {Layer::Default}), nullptr);
}

TEST_F(QueryTest, AnOverlapKeepsTheNearestThatFitItsBuffer) {
    const BoxCollider& far = MakeBox("Far", {10, 0, 0}, {2, 2, 2});
    const TestShip ship;
    const BoxCollider& near = MakeBox("Near", {-5, 0, 0}, {2, 2, 2});
    // Its nearest corner, {8, 0, 8}, is 11.3 from the origin: within the sphere's bounding box but
    // outside the sphere.
    MakeBox("Only in the corner", {9, 0, 9}, {2, 2, 2});
    MakeBox("Masked", {0, 4, 0}, {2, 2, 2}).GetGameObject().SetLayer(Layer{3});

    std::array<Ref<Collider>, 16> all;
    // The order is by distance and not by creation: the hull at 0, Near at 4, Far at 9.
    ASSERT_EQ(Physics::OverlapSphere({}, 10, all, {Layer::Default}), 3);
    EXPECT_EQ(all[2], &far);

    std::array<Ref<Collider>, 2> two;
    // The result counts what was written to the buffer. Far, the most distant, is the one dropped.
    ASSERT_EQ(Physics::OverlapSphere({}, 10, two, {Layer::Default}), 2);
    EXPECT_EQ(two[0]->AttachedRigidbody(), &ship.hull);
    EXPECT_EQ(two[1], &near);
}

TEST_F(QueryTest, AnOverlapFindsWhatMovedSinceTheLastQueryWhereItNowIs) {
    GameObject& raft = Place("Raft", {});
    BoxCollider& deck = MakeBox("Deck", {}, {2, 2, 2});
    deck.GetTransform().SetParent(raft.GetTransform());
    const TestShip ship({0, 0, 40});
    const auto found = [](Vector3 at) {
        std::array<Ref<Collider>, 4> near;
        const int count = Physics::OverlapSphere(at, 3, near, {Layer::Default});
        std::vector<std::string> names;
        // Only the first count entries were filled by the query, so the rest are not looked at.
        for (const Ref<Collider>& collider : std::span(near).first(static_cast<size_t>(count))) {
            names.push_back(collider->GetGameObject().Name());
        }
        return names;
    };
    using Names = std::vector<std::string>;
    ASSERT_EQ(found({}), Names{"Deck"});

    // Moved between two queries of one frame by their parents, one of them a body that carries another.
    raft.GetTransform().SetPosition({20, 0, 0});
    ship.root.GetTransform().SetPosition({0, 0, -20});
    EXPECT_EQ(found({}), Names{});
    EXPECT_EQ(found({20, 0, 0}), Names{"Deck"});
    EXPECT_EQ(found({0, 0, -20}), Names{"Hull"});

    // One that the mask leaves out, moved while left out, is found where it is once it joins the mask.
    BoxCollider& buoy = MakeBox("Buoy", {0, 0, 20}, {2, 2, 2});
    buoy.GetGameObject().SetLayer(Layer{3});
    EXPECT_EQ(found({0, 0, 20}), Names{});
    buoy.GetTransform().SetPosition({0, 0, 10});
    EXPECT_EQ(found({0, 0, 10}), Names{});
    buoy.GetGameObject().SetLayer(Layer::Default);
    EXPECT_EQ(found({0, 0, 20}), Names{});
    EXPECT_EQ(found({0, 0, 10}), Names{"Buoy"});

    // And again with a step between them.
    RunSteps(1);
    raft.GetTransform().SetPosition({-20, 0, 0});
    EXPECT_EQ(found({20, 0, 0}), Names{});
    EXPECT_EQ(found({-20, 0, 0}), Names{"Deck"});
    RunSteps(1);
    EXPECT_EQ(found({-20, 0, 0}), Names{"Deck"});
}

TEST_F(QueryTest, AStaticColliderChangedLongAfterItWasBuiltIsFoundWhereItNowIs) {
    struct Scene {
        GameObject& dock;
        BoxCollider& crate;
        TestShip ship;
    };
    const struct {
        const char* change;
        void (*apply)(Scene&);
        Vector3 foundAt;
        Vector3 goneFrom;
        Layer layer = Layer::Default;
    } cases[] = {
        {"moved with its parent",
         [](Scene& scene) {
             scene.dock.GetTransform().SetPosition({30, 0, 0});
         },
         {30, 0, 0},
         {}},
        {"rescaled",
         [](Scene& scene) {
             // Half the width becomes 20, which takes in x = 8. Half the height becomes 0.2, so a
             // probe of radius 0.2 at y = 0.9 no longer touches it.
             scene.crate.GetTransform().SetLocalScale({20, 0.2f, 1});
         },
         {8, 0, 0},
         {0, 0.9f, 0}},
        {"reshaped",
         [](Scene& scene) {
             scene.crate.size = {1, 10, 1};
             // Follows the change of size, since this collider has been in use for several steps.
             // Half the height is then 5, which holds y = 4, and half the width 0.5, which a probe
             // from 0.7 to 1.1 misses.
             scene.crate.Reshape();
         },
         {0, 4, 0},
         {0.9f, 0, 0}},
        {"put on another layer", [](Scene& scene) { scene.dock.SetLayerRecursively(Layer{3}); }, {}, {}, Layer{3}},
        {"carried off by a ship that it was put on",
         [](Scene& scene) {
             // Keeping the local pose, which is zero under the dock, puts the crate at the hull's
             // origin, so it should go wherever the root takes the hull.
             scene.crate.GetTransform().SetParent(scene.ship.hull.GetTransform(), Keep::LocalPose);
             scene.ship.root.GetTransform().SetPosition({0, 0, -30});
         },
         {0, 0, -30},
         {}},
        {"given a body of its own, which sails",
         [](Scene& scene) {
             // One step of 0.02 s at 500 units a second carries the crate 10 units.
             AddBody(scene.crate.GetGameObject()).SetLinearVelocity({0, 0, 500});
         },
         {0, 0, 10},
         {}},
    };
    const auto finds = [](Vector3 at, Layer layer) {
        std::array<Ref<Collider>, 4> near;
        const int count = Physics::OverlapSphere(at, 0.2f, near, {layer});
        return std::ranges::any_of(
            std::span(near).first(static_cast<size_t>(count)),
            [](const Ref<Collider>& collider) { return collider->GetGameObject().Name() == "Crate"; });
    };

    for (const auto& [change, apply, foundAt, goneFrom, layer] : cases) {
        SCOPED_TRACE(change);
        Restart();
        GameObject& dock = Place("Dock", {});
        BoxCollider& crate = MakeBox("Crate", {}, {2, 2, 2});
        crate.GetTransform().SetParent(dock.GetTransform());
        Scene scene{dock, crate, TestShip({0, 0, 60})};
        RunSteps(3);
        ASSERT_TRUE(finds({}, Layer::Default));

        apply(scene);
        RunSteps(1); // Not asked about in between: the step alone must bring it up.
        EXPECT_TRUE(finds(foundAt, layer));
        // False for each case in the table: either the two points differ, or the crate has left
        // the default layer.
        EXPECT_EQ(finds(goneFrom, Layer::Default), goneFrom == foundAt && layer == Layer::Default);
    }
}

} // namespace
} // namespace Tests
