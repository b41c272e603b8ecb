/*
 * Steps two 0.25 s timers through the same frames, one restarting and one not, to show what
 * becomes of the time past the limit.
 */
#include "Scripts/Utils/Timer.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

using namespace Engine;

namespace {

using TimerTest = EngineTest;

TEST_F(TimerTest, DropsItsOvershootOnlyWhenItRepeats) {
    Runtime::SetTargetFrameRate(10);
    Utils::Timer repeating(0.25f);
    Utils::Timer once(0.25f);
    int elapsed = 0;
    repeating.OnElapsed.Add(&log, [&] { ++elapsed; });
    once.OnElapsed.Add(&log, [&] { ++elapsed; });
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames();
        repeating.Update();
        once.Update(/*withReset=*/false);
    }
    // One call from each timer: the repeating one is only 0.1 s into its second round, and the
    // other stopped after firing.
    EXPECT_EQ(elapsed, 2);
    EXPECT_NEAR(repeating.Elapsed(), 0.1f, 1e-5f);
    EXPECT_NEAR(once.Remained(), -0.05f, 1e-5f);
    EXPECT_TRUE(once.IsElapsed() && !once.IsRunning());
}

} // namespace

} // namespace Tests
