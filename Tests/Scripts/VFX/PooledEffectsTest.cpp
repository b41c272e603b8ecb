/*
 * Follows pooled effects and trails from being taken out of a pool to their return, across scene
 * changes. Effects go through an EffectsService or straight through their pool, and come back by
 * themselves when they end. The tests recognise reuse by counting instances, inactive ones
 * included, or by getting the same object twice.
 */
#include "Content/Effects/EffectCatalogue.h"
#include "Engine/Render/TrailRenderer.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/VFX/EffectsService.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

using namespace Engine;
using namespace Corvane::VFX;
using Corvane::Weapon::Data::CannonType;

namespace {

class PooledEffectsTest : public EngineTest {
protected:
    static const Corvane::Weapon::Data::WeaponEffectsSet& EffectsOf(CannonType family) {
        return PerRun<Content::EffectCatalogue>().EffectsOf(family);
    }
    void ChangeScene() {
        LoadScene([](Container&) {});
    }

    // The pools belong to the fixture because they must outlive the engine, which ends in TearDown
    // after a test's locals are gone.
    TemplatePool<PoolableVFX> effects;
    TemplatePool<PoolableTrail> trails;
};

TEST_F(PooledEffectsTest, EffectsAreScaledReusedAndTrimmedWhenTheSceneEnds) {
    ChangeScene();
    EffectsService service(nullptr, effects, trails);
    EffectCue cue = EffectsOf(CannonType::Medium).shipHit;
    const float authoredSize = cue.vfxTemplate.Prototype().particle->startSize.max;
    service.Prewarm(cue, 2);
    // The second round plays on instances that were already scaled once. Equal percentages in both
    // rounds show that scale applies to the authored size and does not build up.
    for (int round = 0; round < 2; ++round) {
        for (const float scale : {0.2f, 1.5f, 3.0f}) {
            service.Play(cue, {}, scale, nullptr);
        }
        std::multiset<int> percents;
        for (const auto& effect : FindAllInScene<PoolableVFX>()) {
            percents.insert(Math::RoundToInt(effect->particle->startSize.max / authoredSize * 100.0f));
        }
        // Scale 1.5 gives the authored size and 3.0 twice that. In proportion 0.2 would give 13
        // percent, but the size stops at 33.
        EXPECT_EQ(percents, (std::multiset{33, 100, 200}));
        EXPECT_TRUE(RunUntil([] { return !FindInScene<PoolableVFX>(); }));
    }
    cue.enabled = false;
    EXPECT_FALSE(service.Play(cue, {}, 1.0f, nullptr));
    // Three played at once, one more than was prewarmed, and the second round added none. The
    // scene change then trims the pool to the prewarmed two.
    EXPECT_EQ(FindAllInScene<PoolableVFX>(Inactive::Include).size(), 3u);
    ChangeScene();
    EXPECT_EQ(FindAllInScene<PoolableVFX>(Inactive::Include).size(), 2u);
}

TEST_F(PooledEffectsTest, AnEffectWithoutParticlesReturnsAtOnce) {
    const Template<PoolableVFX> bare("Bare",
                                     [](GameObject& object) -> auto& { return object.AddComponent<PoolableVFX>(); });
    const auto effect = effects.Get(bare);
    effect->Play({}, 1.0f);
    EXPECT_FALSE(effect->GetGameObject().IsActiveSelf());
    EXPECT_EQ(effects.Get(bare), effect);
}

TEST_F(PooledEffectsTest, ATrailReturnsWhenItsBallGoesWithTheScene) {
    for (const CannonType family : {CannonType::Medium, CannonType::Fire}) {
        ChangeScene();
        const auto trail = trails.Get(EffectsOf(family).trailTemplate);
        Transform& ball = GameObject::Create("Ball").GetTransform();
        trail->Play(ball);
        ball.SetPosition({0, 0, 9});
        RunSeconds(3.0);
        EXPECT_TRUE(trail->IsActiveAndEnabled());
        EXPECT_EQ(trail->GetTransform().Position(), ball.Position());

        // The ball is destroyed with its scene but the trail is not: it has to notice the loss,
        // switch itself off and be handed out again.
        ChangeScene();
        EXPECT_TRUE(RunUntil([trail] { return !trail->IsActiveAndEnabled(); }));
        EXPECT_EQ(trails.Get(EffectsOf(family).trailTemplate), trail);
    }
}

} // namespace

} // namespace Tests
