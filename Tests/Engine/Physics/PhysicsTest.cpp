/*
 * Supplies the bodies, colliders and stepping that the physics tests share. TestShip joins a root,
 * which moves in the horizontal plane, to a hull that can roll on a hinge. The static helpers
 * create objects with gravity and angular damping off, so a test switches on just the effects it
 * examines. RunSteps ties frames to physics steps.
 */
#include "Tests/Engine/Physics/PhysicsTest.h"

using namespace Engine;

namespace Tests {

TestShip::TestShip(Vector3 position)
    : root(PhysicsTest::AddBody(PhysicsTest::Place("Root", position))),
      hull(PhysicsTest::AddBody(root.GetGameObject().CreateChild("Hull"))),
      hinge(hull.GetGameObject().AddComponent<HingeJoint>()) {
    root.mass = Mass;
    root.inertiaPerMass = Vector3::One * 3.0f;
    root.linearDamping = 0.5f;
    root.angularDamping = 2.0f;
    // The root can slide and turn about y but cannot sink or tilt, which leaves rolling to the
    // hull.
    root.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                       RigidbodyConstraints::FreezeRotationZ;
    root.interpolate = hull.interpolate = true;

    hull.mass = 0.25f * Mass;
    hull.inertiaPerMass = Vector3{4.0f, 4.0f, 100.0f};
    auto& capsule = hull.GetGameObject().AddComponent<CapsuleCollider>();
    capsule.direction = CapsuleCollider::Direction::Z;
    // The capsule lies along z and reaches 17 / 2 = 8.5 from the centre at either end; the contact
    // tests rely on this length and radius.
    capsule.height = 17.0f;
    capsule.radius = 2.8f;

    hinge.useSpring = hinge.useLimits = true;
    // Spring and damper scale with Mass, so changing it keeps the way the ship rolls.
    hinge.spring = 200.0f * Mass;
    hinge.damper = 40.0f * Mass;
    hinge.limits = {-20.0f, 20.0f};
    // Connected last, when both bodies have their masses and the hinge its spring and limits.
    hinge.SetConnectedBody(root);
}

GameObject& PhysicsTest::Place(std::string name, Vector3 position) {
    GameObject& object = GameObject::Create(std::move(name));
    object.GetTransform().SetPosition(position);
    return object;
}

Rigidbody& PhysicsTest::AddBody(GameObject& object) {
    auto& body = object.AddComponent<Rigidbody>();
    body.useGravity = false;
    body.angularDamping = 0.0f;
    return body;
}

Rigidbody& PhysicsTest::MakeBall(Vector3 position, Vector3 velocity) {
    Rigidbody& ball = AddBody(Place("Ball", position));
    ball.GetGameObject().AddComponent<SphereCollider>().radius = 0.3f;
    // At 120 units a second the ball moves 2.4 in a step, four times its diameter, and could
    // otherwise jump over thin things.
    ball.isSwept = true;
    ball.SetLinearVelocity(velocity);
    return ball;
}

BoxCollider& PhysicsTest::MakeBox(std::string name, Vector3 position, Vector3 size) {
    auto& box = Place(std::move(name), position).AddComponent<BoxCollider>();
    box.size = size;
    return box;
}

void PhysicsTest::RunSteps(int count) {
    // At 50 frames a second each frame holds one physics step. The rate stays set after the call.
    Runtime::SetTargetFrameRate(50);
    RunFrames(count);
}

testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance) {
    // A distance equal to the tolerance passes, while a NaN compares false and therefore fails.
    if (Vector3::Distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("it is at ({}, {}, {})", actual.x, actual.y, actual.z);
}

} // namespace Tests
