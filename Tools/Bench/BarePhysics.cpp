/*
 * Builds a fleet directly from Bullet bodies and times its simulation step, to give a cost against
 * which other measurements can be set. The constructor makes all ships and balls once. Step then
 * pushes the roots, fires fallen balls again and advances the world, so the number of bodies stays
 * constant while timing runs.
 */
#include "Engine/Physics/Detail/Pose.h"
#include "Tools/Bench/Fleet.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

using Engine::Detail::ToBullet;

namespace Bench {
namespace {

/// The fleet in Bullet's own world, with nothing of the engine.
class BareFleet {
public:
    explicit BareFleet(int ships) {
        _world.setGravity({0.0f, -9.81f, 0.0f});
        for (int ship = 0; ship < ships; ++ship) {
            AddShip(ToBullet(Fleet::ShipStart(ship)));
        }
        for (int ball = 0; ball < ships * Fleet::BallsPerShip; ++ball) {
            _balls.push_back(
                &AddBody(1.0f, _ballShape, {1.0f, 1.0f, 1.0f}, ToBullet(Fleet::BallStart(ball)), Balls, Hulls));
            Fire(ball);
        }
    }

    // Bullet clears the applied forces at the end of a step, so drive, helm and damping have to be
    // applied anew before each one.
    void Step() {
        for (btRigidBody* root : _roots) {
            // Column 2 of the basis is the ship's own z axis in world space. Multiplying the
            // damping by the mass makes the slowing independent of that mass.
            root->applyCentralForce(root->getWorldTransform().getBasis().getColumn(2) * Fleet::Drive -
                                    root->getLinearVelocity() * (Fleet::LinearDamping * Fleet::RootMass));
            root->applyTorque(btVector3(0.0f, Fleet::Helm, 0.0f) -
                              root->getAngularVelocity() * (Fleet::AngularDamping * Fleet::RootInertia.y));
        }
        for (int ball = 0; ball < std::ssize(_balls); ++ball) {
            if (_balls[ball]->getWorldTransform().getOrigin().y() < 0.0f) {
                Fire(ball);
            }
        }
        // With 0 substeps Bullet takes a single step of exactly the time given, instead of
        // dividing it into fixed steps.
        _world.stepSimulation(0.02f, 0);
    }

private:
    // Two bodies meet only if each one's mask holds the other's group. Hulls therefore hit hulls
    // and balls, balls pass through each other, and roots, with mask 0, touch nothing.
    enum Group { Roots = 1, Hulls = 2, Balls = 4 };

    btRigidBody& AddBody(float mass, btCollisionShape& shape, btVector3 inertia, btVector3 position, int group,
                         int mask) {
        btRigidBody& body = _bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), position));
        body.setActivationState(DISABLE_DEACTIVATION);
        // Must come before addRigidBody, which gives the world's gravity to any dynamic body
        // without this flag.
        body.setFlags(group == Balls ? 0 : BT_DISABLE_WORLD_GRAVITY);
        _world.addRigidBody(&body, group, mask);
        return body;
    }

    void AddShip(btVector3 position) {
        btRigidBody& root = AddBody(Fleet::RootMass, _rootShape, ToBullet(Fleet::RootInertia), position, Roots, 0);
        root.setLinearFactor({1.0f, 0.0f, 1.0f});
        root.setAngularFactor({0.0f, 1.0f, 0.0f});
        _roots.push_back(&root);

        btRigidBody& hull =
            AddBody(Fleet::HullMass, _hullShape, ToBullet(Fleet::HullInertia), position, Hulls, Hulls | Balls);
        // Identity frames put the hinge's axis along z, so the hull can only roll relative to the
        // root.
        btHingeConstraint& hinge =
            _hinges.emplace_back(hull, root, btTransform::getIdentity(), btTransform::getIdentity());
        hinge.setLimit(btRadians(-Fleet::RollLimit), btRadians(Fleet::RollLimit));
        _world.addConstraint(&hinge, true);
    }

    void Fire(int ball) {
        _balls[ball]->getWorldTransform().setOrigin(ToBullet(Fleet::BallStart(ball)));
        _balls[ball]->setLinearVelocity(ToBullet(Fleet::BallVelocity(ball)));
    }

    // Before the world, which still uses them as it ends.
    btBoxShape _rootShape{{0.5f, 0.5f, 0.5f}};
    btBoxShape _hullShape{ToBullet(Fleet::HullSize * 0.5f)};
    btSphereShape _ballShape{Fleet::BallRadius};
    // A deque keeps its elements in place as it grows; the world, the hinges and the pointer lists
    // all hold their addresses.
    std::deque<btRigidBody> _bodies;
    std::deque<btHingeConstraint> _hinges;
    std::vector<btRigidBody*> _roots;
    std::vector<btRigidBody*> _balls;

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

/// The yardstick: one step of Bullet alone.
void BarePhysics(benchmark::State& state) {
    BareFleet fleet(static_cast<int>(state.range(0)));
    for (int step = 0; step < Fleet::WarmUpSteps; ++step) {
        fleet.Step();
    }
    for ([[maybe_unused]] auto iteration : state) {
        fleet.Step();
    }
}

BENCHMARK(BarePhysics)->Arg(40)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Bench
