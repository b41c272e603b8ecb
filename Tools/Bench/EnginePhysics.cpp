/*
 * Builds the fleet of BarePhysics from game objects and components and times whole runtime steps,
 * so that the two results can be compared. Each ship is a root body, driven by a Helmsman, with a
 * hull hinged to it. Each ball carries a Shot that fires it at the start and again whenever it
 * falls below zero.
 */
#include "Content/Game/LayerMatrix.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Clock.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Game/Layers.h"
#include "Tools/Bench/Fleet.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace Bench {
namespace {

class Helmsman final : public Component {
public:
    explicit Helmsman(Rigidbody& root) : _root(root) {}

private:
    void FixedUpdate() override {
        // No drag is subtracted here, since AddShip sets damping on the root body itself.
        _root->AddForce(GetTransform().Forward() * Fleet::Drive);
        _root->AddTorque(Vector3::Up * Fleet::Helm);
    }

    Ref<Rigidbody> _root;
};

class Shot final : public Component {
public:
    Shot(Rigidbody& body, int index) : _body(body), _index(index) {}

private:
    void Start() override { Fire(); }

    void FixedUpdate() override {
        if (GetTransform().Position().y < 0.0f) {
            Fire();
        }
    }

    // Reuses the same body for each shot, so the number of balls never changes during the run.
    void Fire() {
        _body->SetPosition(Fleet::BallStart(_index));
        _body->SetLinearVelocity(Fleet::BallVelocity(_index));
    }

    Ref<Rigidbody> _body;
    int _index;
};

Rigidbody& AddShipBody(GameObject& object, float mass, Vector3 inertia) {
    auto& body = object.AddComponent<Rigidbody>();
    body.mass = mass;
    // Fleet gives the whole inertia, while this field takes it per unit of mass, hence the
    // division.
    body.inertiaPerMass = inertia / mass;
    body.useGravity = false;
    body.interpolate = true;
    return body;
}

void AddShip(int index) {
    GameObject& ship = GameObject::Create("Ship");
    ship.SetLayer(Corvane::Layers::Ship);
    ship.GetTransform().SetPosition(Fleet::ShipStart(index));
    Rigidbody& root = AddShipBody(ship, Fleet::RootMass, Fleet::RootInertia);
    root.linearDamping = Fleet::LinearDamping;
    root.angularDamping = Fleet::AngularDamping;
    // Leaves the root free to slide along x and z and to turn about y, the same freedom that
    // BarePhysics grants through its linear and angular factors.
    root.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                       RigidbodyConstraints::FreezeRotationZ;
    ship.AddComponent<Helmsman>(root);

    GameObject& hull = ship.CreateChild("Hull");
    AddShipBody(hull, Fleet::HullMass, Fleet::HullInertia);
    // The only collider on a ship; the root has none and serves to carry the motion.
    hull.AddComponent<BoxCollider>().size = Fleet::HullSize;
    auto& hinge = hull.AddComponent<HingeJoint>();
    hinge.useSpring = hinge.useLimits = true;
    // Spring and damper are scaled by the root's mass, so a change to that mass keeps their ratio
    // to it.
    hinge.spring = 200.0f * Fleet::RootMass;
    hinge.damper = 40.0f * Fleet::RootMass;
    hinge.limits = {-Fleet::RollLimit, Fleet::RollLimit};
    hinge.SetConnectedBody(root);
}

void AddBall(int index) {
    GameObject& ball = GameObject::Create("Ball");
    ball.SetLayer(Corvane::Layers::Projectile);
    ball.AddComponent<SphereCollider>().radius = Fleet::BallRadius;
    // Unlike the ships' bodies, a ball keeps the default mass and gravity setting.
    auto& body = ball.AddComponent<Rigidbody>();
    body.interpolate = body.isSwept = true;
    ball.AddComponent<Shot>(body, index);
}

/// The yardstick's fleet as scene objects, swept and interpolated: one whole frame with one step in it.
void EnginePhysics(benchmark::State& state) {
    VirtualClock clock;
    Runtime runtime(clock, 1);
    // At 50 frames a second a frame lasts 0.02 s, the same step that BarePhysics hands to Bullet.
    Runtime::SetTargetFrameRate(50);
    Content::SetUpLayerMatrix();
    for (int ship = 0; ship < state.range(0); ++ship) {
        AddShip(ship);
    }
    for (int ball = 0; ball < state.range(0) * Fleet::BallsPerShip; ++ball) {
        AddBall(ball);
    }

    for (int step = 0; step < Fleet::WarmUpSteps; ++step) {
        runtime.Step();
    }
    for ([[maybe_unused]] auto iteration : state) {
        runtime.Step();
    }
}

// 40 ships match the run of BarePhysics; 160 show how the cost grows with four times the fleet.
BENCHMARK(EnginePhysics)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Bench
