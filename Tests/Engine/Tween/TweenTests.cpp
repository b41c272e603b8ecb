/*
 * Checks tween timing, sequencing, lifetime and callbacks by stepping frames and reading the
 * animated values. Most tests animate a float in the fixture or the transform of a scene object,
 * and gather callback names in a list whose order is then compared. The owner is a plain Object
 * held by the fixture rather than by the scene, so tweens tied to it can outlast a scene change.
 */
#include "Engine/Tween/MaterialTweens.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Allocations/Counter.h"

namespace Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    Callback<> Note(const char* text) {
        return {&owner, [this, text] { notes.emplace_back(text); }};
    }

    // The start is read through the getter instead of being passed in, so a test can change value
    // before the tween begins and see it start from there.
    Tween Slide(float to, float seconds) {
        return Tweens::Value(
                   owner, [this] { return value; }, [this](float now) { value = now; }, to, seconds)
            .SetEase(Ease::Linear);
    }

    Object owner;
    Ref<Transform> body = GameObject::Create("Body").GetTransform();
    float value = 0.0f;
    std::vector<std::string> notes;
};

TEST(Ease, FollowsTheStandardEquations) {
    // InOutQuad at 0.75 is 1 - (2 - 1.5)² / 2 = 0.875. The Back and Elastic rows leave the range 0
    // to 1 on purpose, so the eased result must not be clamped.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutSine, 0.5f, 0.707107f}, {Ease::InOutSine, 0.25f, 0.146447f},  {Ease::OutBack, 0.5f, 1.087698f},
        {Ease::InBack, 0.5f, -0.087698f}, {Ease::OutElastic, 0.15f, 1.353553f}, {Ease::OutElastic, 1.0f, 1.0f},
    };
    for (const auto& [ease, t, expected] : cases) {
        EXPECT_NEAR(Eased(ease, t), expected, 1e-5f) << fmt::format("{} at {}", ease, t);
    }
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndYoyosBackToIt) {
    const Tween tween = Slide(10.0f, 1.0f).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).OnComplete(Note("done"));
    RunSeconds(0.25);
    value = 2.0f;
    // The samples fall at 0.75, 1.25, 1.75 and 2.25 s. Less the 0.5 s delay, the first is a
    // quarter of the way from 2 to 10, which is 4, and the third is a quarter of the way back,
    // which is 8. The delay counts once, so all ends at 2.5 s.
    for (const float expected : {4.0f, 8.0f, 8.0f, 4.0f}) {
        RunSeconds(0.5);
        EXPECT_NEAR(value, expected, 1e-3f);
    }
    EXPECT_TRUE(notes.empty());
    RunSeconds(0.25);
    EXPECT_EQ(value, 2.0f);
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CountsLargeIntegersExactly) {
    int coins = 0;
    Tweens::Between(owner, 2'000'000'001, 2'000'000'005, 1.0f, [&](int now) { coins = now; });
    RunSeconds(0.5);
    // With no ease set, half the time covers three quarters of the way, as OutQuad does: 3 of the
    // 4 steps. Floats of this size are 128 apart and could not hold the result.
    EXPECT_EQ(coins, 2'000'000'004);
}

TEST_F(TweenTest, KeepsItsOwnTimeBaseAndPausesById) {
    Time::SetTimeScale(0.0f);
    Tweens::DelayedCall(owner, 0.1f, Note("scaled"));
    Tweens::DelayedCall(owner, 0.1f, Note("unscaled")).SetUnscaled();
    Tweens::DelayedCall(owner, 0.1f, Note("coin")).SetUnscaled().SetId("Coin");
    Tweens::Pause("Coin");
    RunSeconds(1.0);
    EXPECT_THAT(notes, ElementsAre("unscaled"));
    Tweens::Resume("Coin");
    Time::SetTimeScale(0.5f);
    RunSeconds(0.2);
    // At half speed, 0.2 s of real time gives the scaled call just its 0.1 s, so the unscaled coin
    // gets there first.
    EXPECT_THAT(notes, ElementsAre("unscaled", "coin", "scaled"));
}

TEST_F(TweenTest, SequenceRunsItsStepsInOrderAndRestarts) {
    // One pass lasts 2 s: the joined move outlasts the slide and sets the first step to 1 s,
    // "middle" follows it, then come the 0.5 s interval and the 0.5 s slide back.
    Tweens::Sequence(owner)
        .Append(Slide(4.0f, 0.5f))
        .Join(Tweens::LocalMoveX(body, 8.0f, 1.0f).SetEase(Ease::Linear))
        .AppendCallback(Note("middle"))
        .AppendInterval(0.5f)
        .Append(Slide(0.0f, 0.5f).OnComplete(Note("back")))
        .SetLoops(2)
        .OnComplete(Note("done"));
    RunSeconds(0.75);
    EXPECT_EQ(value, 4.0f);
    EXPECT_NEAR(body->LocalPosition().x, 6.0f, 1e-3f);
    EXPECT_TRUE(notes.empty());
    RunSeconds(1.0);
    EXPECT_NEAR(value, 2.0f, 1e-3f);
    // This is 2.25 s in all, 0.25 s into the second pass: x has gone back to 0 and covered a
    // quarter of 8.
    RunSeconds(0.5);
    EXPECT_NEAR(body->LocalPosition().x, 2.0f, 1e-3f);
    // Completing jumps to the end but still calls the callbacks passed over, in order.
    Tweens::Complete(owner);
    EXPECT_EQ(value, 0.0f);
    EXPECT_THAT(notes, ElementsAre("middle", "back", "middle", "back", "done"));
}

TEST_F(TweenTest, ShapesPassThroughTheirLandmarks) {
    Tweens::Jump(body, {10, 2, 0}, 5.0f, 1.0f);
    Tweens::PunchScale(body, Vector3::One * 0.5f, 1.0f, 2);
    body->SetEulerAngles({0, 350, 0});
    Tweens::Rotate(body, Quaternion::Euler(0, 30, 0), 1.0f).SetEase(Ease::Linear);
    RunSeconds(0.5);
    // Half the rise to 2 plus the full jump height of 5 gives y = 6.
    EXPECT_LT(Vector3::Distance(body->Position(), {5, 6, 0}), 1e-3f);
    EXPECT_NEAR(body->LocalScale().x, 1.5f, 1e-3f);
    // The turn from 350 to 30 takes the short way through 0, 40 degrees, so its middle is 10.
    EXPECT_NEAR(body->EulerAngles().y, 10.0f, 1e-2f);
    RunSeconds(0.5);
    EXPECT_EQ(body->Position(), (Vector3{10, 2, 0}));
    EXPECT_EQ(body->LocalScale(), Vector3::One);

    Tweens::Path(body, {{15, 9, 0}, {20, 2, 0}}, 1.0f).SetEase(Ease::Linear);
    // The two legs are equally long, so half the time ends on the middle point.
    RunSeconds(0.5);
    EXPECT_LT(Vector3::Distance(body->Position(), {15, 9, 0}), 1e-2f);
    RunSeconds(0.5);
    EXPECT_EQ(body->Position(), (Vector3{20, 2, 0}));
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrWhenItsSceneGoes) {
    const Tween killed = Slide(1.0f, 0.1f).OnComplete(Note("killed"));
    killed.Kill();
    // Gives the killed tween's slot a frame to be released, so that the next tween can take it
    // over while the old handle remains.
    RunFrames();
    // The target is the surviving owner, so it is the loss of the transform being moved that ends
    // this tween.
    const Tween moving = Tweens::Move(body, Vector3::One, 0.1f).SetTarget(owner).OnComplete(Note("moved"));
    Tweens::Sequence(owner).Append(Tweens::Scale(body, 0.0f, 0.1f)).AppendCallback(Note("survivor"));
    killed.Kill(); // Its storage now serves another tween.
    EXPECT_TRUE(moving.IsActive());
    LoadScene([](Container&) {});
    EXPECT_FALSE(moving.IsActive());
    RunSeconds(1.0);
    // The sequence outlives its scale step, whose transform went with the scene, and still reaches
    // its callback.
    EXPECT_THAT(notes, ElementsAre("survivor"));
}

TEST_F(TweenTest, EndsWithItsMaterial) {
    MaterialPtr sail = Material::Create("Sail");
    sail->SetFloat("_UpSail", 1.0f);
    const Tween unfurling = Tweens::MaterialFloat(*sail, "_UpSail", 0.0f, 1.0f);
    RunSeconds(0.5);
    EXPECT_NEAR(sail->GetFloat("_UpSail"), 0.25f, 1e-3f);
    // The tween does not keep the material alive: releasing this pointer is enough to end it by
    // the next frame.
    sail.reset();
    RunFrames();
    EXPECT_FALSE(unfurling.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrow) {
    const auto restart = [this] {
        // Ends the very sequence that is calling, and also "later", which is due in this frame.
        // The hundred new tweens are then added while that step is still in progress.
        Tweens::KillAll();
        for (int count = 0; count < 100; ++count) {
            Slide(1.0f, 0.1f);
        }
        throw std::runtime_error("snapped");
    };
    Tweens::Sequence(body).AppendCallback({body, restart}).AppendCallback(Note("step")).OnComplete(Note("sequence"));
    Tweens::DelayedCall(owner, 0.0f, Note("later"));
    RunFrames();
    EXPECT_FALSE(Tweens::IsTweening(body));
    EXPECT_TRUE(Tweens::IsTweening(owner));
    RunSeconds(0.1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(log.TakeErrors("Body"), 1u);
}

TEST_F(TweenTest, SteadyPlayDoesNotAllocate) {
    const auto play = [this] {
        Tweens::Sequence(body)
            .Append(Tweens::LocalMoveZ(body, 1.0f, 0.1f))
            .Join(Slide(1.0f, 0.1f))
            .AppendInterval(0.1f);
        Tweens::Path(body, {Vector3::Up, Vector3::Zero}, 0.1f).SetId("FlyCoin");
        // Longer than the 0.2 s the sequence lasts, so nothing is still playing when the next
        // round starts.
        RunSeconds(0.5);
    };
    // The first round lets storage grow to its working size; only the second is counted.
    play();
    const Allocations::Counter allocations;
    play();
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
} // namespace Tests
