/*
 * Checks particles, trails, the animator and the camera rig by their state, without drawing
 * anything. The tests set up a component, advance frames of 1/60 s and compare counts, positions
 * or heights with values worked out by hand. AddParticles gives its systems a lifetime that
 * outlasts the tests, so that a particle count is the number emitted unless a test shortens it.
 */
#include "Engine/Core/DataError.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraFollow.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TrailRenderer.h"
#include "Engine/Scene/Random.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Allocations/Counter.h"

namespace Tests {

using namespace Engine;

namespace {

/// None of these has a graphics context.
using EffectsTest = EngineTest;

ParticleSystem& AddParticles(GameObject& object) {
    auto& system = object.AddComponent<ParticleSystem>();
    system.startLifetime = 100.0f;
    return system;
}

Vector3 CenterOfFirstParticle(const ParticleSystem& system) {
    std::vector<BatchVertex> corners;
    system.AppendQuads({}, corners);
    // Corners 0 and 2 lie opposite each other in the quad, so their midpoint is the particle's
    // centre. With no particle alive, at() throws instead of reading past the end.
    return (corners.at(0).position + corners.at(2).position) * 0.5f;
}

TEST_F(EffectsTest, ParticlesAreEmittedAsAuthored) {
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> author;
        int expected;
    };
    // Each case runs 150 frames, 2.5 s, with cycles of one second, and fractions of a particle are
    // not emitted. The looping rate gives 10.2 * 2.5 = 25.5, so 25. The looping bursts fall at 0,
    // 0.75, 1, 1.75 and 2 s: 3 + 4 + 3 + 4 + 3 = 17.
    const std::vector<Case> cases = {
        {"one cycle of a rate", [](ParticleSystem& s) { s.rateOverTime = 10.5f; }, 10},
        {"a looping rate", [](ParticleSystem& s) { s.rateOverTime = 10.2f, s.loops = true; }, 25},
        {"a faded rate", [](ParticleSystem& s) { s.rateOverTime = 11.0f, s.rateMultiplier = 0.5f; }, 5},
        {"bursts",
         [](ParticleSystem& s) {
             s.bursts = {{0.0f, 3}, {0.75f, 4}};
         },
         7},
        {"looping bursts",
         [](ParticleSystem& s) {
             s.bursts = {{0.0f, 3}, {0.75f, 4}}, s.loops = true;
         },
         17},
        {"distance", [](ParticleSystem& s) { s.rateOverDistance = 0.1f, s.loops = true; }, 14},
        {"a limit", [](ParticleSystem& s) { s.rateOverTime = 1e9f, s.maxParticles = 20; }, 20},
    };
    for (const auto& [name, author, expected] : cases) {
        ParticleSystem& system = AddParticles(GameObject::Create(name));
        author(system);
        for (int frame = 0; frame < 150; ++frame) {
            // One unit a frame, 149 in all, from which the distance case gets 14.9, so 14. The
            // other cases move as well but do not emit by distance.
            system.GetTransform().SetPosition({static_cast<float>(frame), 0, 0});
            RunFrames();
        }
        EXPECT_EQ(system.ParticleCount(), expected) << name;
    }
}

TEST_F(EffectsTest, AnEmitterByDistanceThatIsPlacedFarAwayLaysNoTrackAcrossTheJump) {
    // A wake sails ten units, is put down a long way off, and sails ten more: only the sailing leaves marks.
    ParticleSystem& wake = AddParticles(GameObject::Create("Wake"));
    wake.rateOverDistance = 1.0f;
    wake.loops = true;
    const auto sail = [&](float startX) {
        for (int step = 0; step <= 10; ++step) {
            wake.GetTransform().SetPosition({startX + static_cast<float>(step), 0, 0});
            RunFrames();
        }
    };
    sail(0.0f);
    const int sailed = wake.ParticleCount();
    sail(400.0f);
    EXPECT_GE(sailed, 9);
    // The second stretch may add as many as the first and one more for the landing. Counting the
    // jump from 10 to 400 as sailed would add some 390.
    EXPECT_LE(wake.ParticleCount(), 2 * sailed + 1);
}

TEST_F(EffectsTest, AnEffectLivesUntilTheLastParticleOfItsChildrenDies) {
    ParticleSystem& parent = AddParticles(GameObject::Create("Fire"));
    ParticleSystem& smoke = AddParticles(parent.GetGameObject().CreateChild("Smoke"));
    smoke.loops = true;
    smoke.rateOverTime = 60.0f;
    smoke.startLifetime = 0.5f;
    RunSeconds(2.0);
    // Stopping the parent must stop the smoke too. Its last particles live another 0.5 s, so the
    // effect is alive after 0.4 s and over after 0.6 s.
    parent.Stop();
    RunSeconds(0.4);
    EXPECT_TRUE(parent.IsAlive());
    RunSeconds(0.2);
    EXPECT_FALSE(parent.IsAlive());

    parent.Play();
    RunSeconds(0.2);
    EXPECT_GT(smoke.ParticleCount(), 0);
    // Clearing ends the effect at once, while particles were still alive.
    parent.Stop(ParticleSystem::StopMode::StopEmittingAndClear);
    EXPECT_FALSE(parent.IsAlive());

    parent.Play();
    RunSeconds(0.2);
    parent.GetGameObject().SetActive(false);
    // Playing an effect whose object is inactive must not bring it to life.
    parent.Play();
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(EffectsTest, ParticlesThatAreOnlyEmittedAgeOnceAFrameThroughDisablingAndDestruction) {
    ParticleSystem& puff = AddParticles(GameObject::Create("Puff"));
    puff.playsOnEnable = false;
    puff.startLifetime = 0.5f;
    // Alive for most of their half second, and gone once it is over.
    const auto expectLifetime = [&](int count) {
        // Emit works although the system is not playing, and its particles must age all the same.
        puff.Emit(count);
        RunSeconds(0.4);
        EXPECT_EQ(puff.ParticleCount(), count);
        RunSeconds(0.2);
        EXPECT_EQ(puff.ParticleCount(), 0);
    };
    expectLifetime(3);

    puff.Emit(2);
    puff.GetGameObject().SetActive(false);
    EXPECT_EQ(puff.ParticleCount(), 0);
    puff.GetGameObject().SetActive(true);
    // After switching off and on, a system that was updated twice a frame would age its particles
    // by 0.8 s in the first 0.4 s, and they would be gone too early.
    expectLifetime(1);

    puff.Emit(1);
    puff.GetGameObject().Destroy();
    // Frames after the destruction, with a particle still alive at the time, must pass without
    // touching the system.
    RunFrames(2);
}

TEST_F(EffectsTest, ParticlesFlyInTheirOwnSpace) {
    struct Case {
        ParticleSystem::Space space;
        float drag;
        Vector3 expected;
    };
    // Without drag a second gives y = 10 - 4 / 2 = 8. With a drag of 2 the speed tends to -2, and
    // y = 12 / 2 * (1 - e^-2) - 2 = 3.188. The authored velocity along z is not dragged and gives
    // 3 each time.
    for (const auto& [space, drag, expected] :
         {Case{ParticleSystem::Space::World, 0.0f, {0, 8, 3}}, Case{ParticleSystem::Space::Local, 0.0f, {50, 8, 3}},
          Case{ParticleSystem::Space::World, 2.0f, {0, 3.188f, 3}}}) {
        ParticleSystem& system = AddParticles(GameObject::Create("Spray"));
        system.space = space;
        system.drag = drag;
        system.coneAngle = 0.0f;
        system.startSpeed = 10.0f;
        system.gravity = 4.0f;
        system.velocityOverLifetime = {0, 0, 3};
        system.Emit(1);
        // Moved after emission: particles in world space stay behind, those in local space go
        // along by 50.
        system.GetTransform().SetPosition({50, 0, 0});
        RunSeconds(1.0);
        EXPECT_LT(Vector3::Distance(CenterOfFirstParticle(system), expected), 0.01f) << ToString(space) << drag;
    }
}

TEST_F(EffectsTest, SteadyEffectsNeitherAllocateNorDrawOnTheRunsChance) {
    ParticleSystem& system = AddParticles(GameObject::Create("Wake"));
    system.GetGameObject().AddComponent<TrailRenderer>();
    system.loops = true;
    system.rateOverDistance = 1.5f;
    // A range, so that each particle needs a random number, which must not come from the shared
    // stream.
    system.startLifetime = {0.5f, 0.6f};
    const auto sail = [&] {
        for (int frame = 0; frame < 200; ++frame) {
            system.GetTransform().SetPosition(system.GetTransform().Position() + Vector3::Forward);
            runtime->Step();
        }
    };
    // A copy of the shared stream. If anything below draws from the original, the two no longer
    // give the same next bits.
    RandomStream untouched = Random::Stream();
    // The first run lets buffers grow to their steady size. Its 200 frames, 3.3 s, cover several
    // lifetimes, so the counted run should need no more room.
    sail();
    const Allocations::Counter allocations;
    sail();
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(Random::Stream().NextBits(), untouched.NextBits());
}

TEST_F(EffectsTest, ATrailKeepsOnlyItsLastMomentsAndIsClearedByDisabling) {
    auto& trail = GameObject::Create("Ball").AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 2.0f;
    const auto fly = [&] {
        for (int frame = 0; frame < 120; ++frame) {
            trail.GetTransform().SetPosition(trail.GetTransform().Position() + Vector3::Forward);
            RunFrames();
        }
    };
    fly();
    // At one unit a frame there is a point every second frame: 15 in the 30 frames that the trail
    // remembers, and one at its moving end.
    EXPECT_NEAR(trail.PointCount(), 16, 1);
    trail.isEmitting = false;
    // Two seconds without emission, long enough for the remaining points to expire.
    fly();
    EXPECT_EQ(trail.PointCount(), 0);
    trail.isEmitting = true;
    fly();
    trail.SetEnabled(false);
    EXPECT_EQ(trail.PointCount(), 0);
}

TEST_F(EffectsTest, TheAnimatorPlaysReversesAndWaits) {
    // A value that neither clip sets, so that it shows whether any clip has played.
    float height = -1.0f;
    auto& animator = GameObject::Create("Panel").AddComponent<Animator>();
    animator.clips = {{"up", 1.0f, [&](float t) { height = t; }}, {"down", 1.0f, [&](float t) { height = 1.0f - t; }}};
    animator.AddBool("IsUp", "up", "down");
    animator.AddTrigger("Raise", "up");

    // The bool is false already; setting it to the same value must start nothing.
    animator.SetBool("IsUp", false);
    RunFrames();
    EXPECT_EQ(height, -1.0f);
    animator.SetBool("IsUp", true);
    RunSeconds(0.75);
    // Reversing takes up the other clip at the mirrored time: from a height of 0.75, "down" starts
    // at t = 0.25 and after 0.25 s reaches 0.5. Started from its beginning it would stand at 0.75.
    animator.SetBool("IsUp", false);
    RunSeconds(0.25);
    EXPECT_NEAR(height, 0.5f, 0.01f);

    animator.SetEnabled(false);
    // A trigger set while disabled is kept, and plays "up" once the animator is enabled again.
    animator.SetTrigger("Raise");
    RunSeconds(2.0);
    EXPECT_NEAR(height, 0.5f, 0.01f);
    animator.SetEnabled(true);
    RunSeconds(2.0);
    EXPECT_EQ(height, 1.0f);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_THROW(animator.SetTrigger("Open"), std::invalid_argument);
}

TEST_F(EffectsTest, TheFollowRigLagsJumpsAlongAndShakesOnlyThePicture) {
    Transform& ship = GameObject::Create("Ship").GetTransform();
    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    auto& follow = camera.GetGameObject().AddComponent<CameraFollow>();
    follow.target = ship;
    follow.followOffset = {0, 60, -35};
    follow.damping = 1.0f;
    RunFrames();
    ship.SetPosition({100, 0, 0});
    RunSeconds(0.5);
    // The damping time of 1 s leaves a hundredth of the gap, so half of it leaves a tenth: 10 of
    // the 100 units, hence 90.
    EXPECT_LT(Vector3::Distance(camera.GetTransform().Position(), {90, 60, -35}), 0.1f);

    ship.SetPosition({100, 0, 1000});
    // The warp carries the camera along, so z is at its goal, 1000 - 35, at once, while the lag in
    // x goes on shrinking from 10 to 1.
    follow.NotifyTargetWarped({0, 0, 1000});
    RunSeconds(0.5);
    EXPECT_LT(Vector3::Distance(camera.GetTransform().Position(), {99, 60, 965}), 0.1f);

    // With the rig disabled the camera stands still, so that only the shake could change the
    // projected point, and it must not.
    follow.SetEnabled(false);
    const Vector3 seen = camera.WorldToScreenPoint(ship.Position());
    follow.Shake(2.0f, 0.3f);
    RunFrames(3);
    EXPECT_NE(camera.shakeOffset, Vector3::Zero);
    EXPECT_EQ(camera.WorldToScreenPoint(ship.Position()), seen);
    // With the three frames before, 0.35 s have passed, longer than the shake lasts.
    RunSeconds(0.3);
    EXPECT_EQ(camera.shakeOffset, Vector3::Zero);
}

TEST_F(EffectsTest, AMissingAssetIsNamed) {
    const auto naming = [](const char* file) { return testing::ThrowsMessage<DataError>(testing::HasSubstr(file)); };
    EXPECT_THAT([] { Model::Load("Kraken"); }, naming("Models/Kraken.glb.gz"));
    EXPECT_THAT([] { Material::Create("Kraken"); }, naming("Shaders/Kraken.glsl"));
    EXPECT_THAT([] { return Sprite("Kraken"); }, naming("Icons/Kraken.svg"));
}

} // namespace

} // namespace Tests
