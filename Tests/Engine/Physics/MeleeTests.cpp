/*
 * Builds a crowded fight of ships, ropes, a rock, a trigger and recycled shots, then uses it for
 * three checks: identical results for one seed, no allocations once running, and survival when
 * parts or the whole scene are destroyed. BuildMelee creates the scene and fills hulls, which the
 * tests then read or destroy. Shots count their hits in a counter that belongs to the fixture.
 */
#include "Engine/Physics/SpringJoint.h"
#include "Engine/Scene/Random.h"
#include "Tests/Engine/Physics/PhysicsTest.h"
#include "Tools/Allocations/Counter.h"

using namespace Engine;

namespace Tests {
namespace {

/// A pooled ball that is fired again, at the middle, whenever it hits or falls into the sea.
class Shot final : public Component {
public:
    explicit Shot(int& hits) : _hits(&hits) {}

private:
    void FixedUpdate() override {
        // MeleeTest places its balls at a height of -2, so this check also fires each of them for
        // the first time.
        if (GetTransform().Position().y < -1) {
            FireAgain();
        }
    }

    void OnCollisionEnter(const Collision&) override {
        ++*_hits;
        FireAgain();
    }

    void FireAgain() {
        const Vector3 heading = Vector3::FromYaw(Random::Range(0.0f, 360.0f));
        GetGameObject().SetActive(false);
        // The ball starts 50 units back against its heading, which makes it fly towards the
        // middle.
        GetTransform().SetPosition((heading * -50).WithY(2));
        GetGameObject().SetActive(true);
        // The speed is set after the ball is active again, as the last step of its reuse.
        GetComponent<Rigidbody>()->SetLinearVelocity(heading * Random::Range(60.0f, 120.0f));
    }

    int* _hits;
};

/// Roped ships that jostle around a rock inside a trigger, under fire.
class MeleeTest : public PhysicsTest {
protected:
    void BuildMelee() {
        MakeBox("Rock", {}, {6, 6, 6});
        MakeBox("Zone", {10, 0, 0}, {20, 20, 20}).isTrigger = true;
        // Outcome builds the scene several times within one test, so references from the previous
        // round have to go.
        hulls.clear();
        for (int index = 0; index < 6; ++index) {
            const TestShip ship(Vector3::FromYaw(60.0f * index) * 25);
            // The callback holds a Ref and tests it because one test destroys a root body while
            // the scene goes on running.
            ship.root.GetGameObject().AddComponent<EachStep>([root = Ref(ship.root)] {
                if (root) {
                    // The pull towards the middle grows with distance, 200 * 25 = 5000 at the
                    // start, and the random part keeps the ships jostling.
                    root->AddForce(root->Position() * -200 + Random::InsideUnitSphere() * 9000);
                }
            });
            auto& rope = ship.hull.GetGameObject().AddComponent<SpringJoint>();
            rope.spring = 8000;
            rope.maxDistance = 15;
            rope.enableCollision = true;
            // Each hull is tied to the one made before it, so the ships form an open chain; the
            // first rope gets no body.
            rope.SetConnectedBody(hulls.empty() ? nullptr : hulls.back());
            hulls.emplace_back(ship.hull);
        }
        for (int index = 0; index < 12; ++index) {
            Rigidbody& ball = MakeBall({100.0f + index, -2, 0});
            ball.useGravity = true;
            ball.GetGameObject().AddComponent<Shot>(hits);
        }
    }

    std::vector<Vector3> Outcome(uint64_t seed, int frameRate) {
        Restart(seed);
        // RunSteps would set the rate to 50, so this scene is timed with RunSeconds instead.
        Runtime::SetTargetFrameRate(frameRate);
        BuildMelee();
        RunSeconds(20);
        std::vector<Vector3> positions;
        positions.reserve(hulls.size());
        for (const Ref<Rigidbody>& hull : hulls) {
            positions.push_back(hull->Position());
        }
        return positions;
    }

    std::vector<Ref<Rigidbody>> hulls;
    int hits = 0;
};

TEST_F(MeleeTest, OneSeedGivesTheSamePositionsAtAnyFrameRate) {
    const std::vector<Vector3> first = Outcome(7, 60);
    EXPECT_EQ(Outcome(7, 60), first);
    // A third of the frames must give bit-identical positions, since the vectors are compared
    // without tolerance.
    EXPECT_EQ(Outcome(7, 20), first);
    // Another seed has to differ, or the equalities above would prove nothing.
    EXPECT_NE(Outcome(8, 60), first);
}

TEST_F(MeleeTest, NothingIsAllocatedOnceItIsInFullSwing) {
    BuildMelee();
    // Two minutes of fighting let containers and pools reach their working size before counting
    // starts.
    RunSeconds(120);
    hits = 0;
    std::array<Ref<Collider>, 16> near;

    // Bullet's memory comes from operator new as well.
    const Allocations::Counter allocations;
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        Physics::OverlapSphere({}, 20, near);
        Physics::Raycast({0, 50, 0}, Vector3::Down, 70);
    }
    EXPECT_EQ(allocations.Count(), 0u);
    // Guards against a quiet scene, which would pass the allocation check without testing much.
    EXPECT_GT(hits, 50);
}

TEST_F(MeleeTest, ItsPartsAndThenItsSceneMayEndInMidContact) {
    Rigidbody& survivor = MakeBall({10, 8, 0});
    survivor.GetGameObject().MakePersistent();
    auto& rope = survivor.GetGameObject().AddComponent<SpringJoint>();
    // The rope is long enough to stay slack, so it links the survivor to the scene without
    // dragging it along.
    rope.maxDistance = 500;
    auto& contacts = survivor.GetGameObject().AddComponent<ContactLog>();
    LoadScene([&](Container&) { BuildMelee(); }, "Melee");
    rope.SetConnectedBody(hulls[0]);
    RunSeconds(10);

    // Four ships lose different things: the hull's body, the root's body found through the hinge,
    // the collider, and finally the entire ship.
    hulls[1]->DestroyComponent();
    hulls[2]->GetComponent<HingeJoint>()->ConnectedBody()->DestroyComponent();
    hulls[3]->GetComponent<Collider>()->DestroyComponent();
    hulls[4]->GetTransform().Root().GetGameObject().Destroy();
    RunSeconds(1);
    LoadScene([](Container&) {}, "Port");
    RunSeconds(1);

    // The survivor at height 8 is inside the zone, which reaches up to 10. Unloading the scene
    // destroys the zone without reporting an exit.
    EXPECT_EQ(contacts.lines, std::vector<std::string>{"trigger enter Zone"});
    std::array<Ref<Collider>, 4> left;
    // Just the survivor's own collider may remain, as it alone was made persistent.
    EXPECT_EQ(Physics::OverlapSphere({}, 1000, left), 1);
}

} // namespace
} // namespace Tests
