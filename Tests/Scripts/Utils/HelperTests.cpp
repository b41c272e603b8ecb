/*
 * Checks number shortening, timers and named coroutines. The last two run on EngineTest's engine,
 * where time passes only when a test steps frames, so the expected counts and times are
 * repeatable.
 */
#include "Scripts/Game/CoroutineRunner.h"
#include "Scripts/Utils/ConvertUtil.h"
#include "Scripts/Utils/Timer.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

using namespace Engine;

namespace {

using Helpers = EngineTest;

// The condition never holds, so the routine runs until something stops it. A handle that no longer
// runs therefore proves a stop.
Routine Forever() {
    co_await Until([] { return false; });
}

TEST(ShortNumbers, AreRoundedDownAndNeverPadded) {
    const std::pair<float, std::string> cases[] = {
        {0, "0"},       {12.345f, "12.34"}, {999, "999"}, {999.999f, "999.99"}, {1000, "1K"},      {1050, "1K"},
        {1999, "1.9K"}, {999999, "999.9K"}, {1e6f, "1M"}, {2.5e6f, "2.5M"},     {-1.234f, "-1.24"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Utils::ConvertUtil::ConvertFloat(value), text);
    }
}

TEST_F(Helpers, ATimerDropsItsOvershootOnlyWhenItRepeats) {
    Runtime::SetTargetFrameRate(10);
    Utils::Timer repeating(0.25f);
    Utils::Timer once(0.25f);
    int elapsed = 0;
    repeating.OnElapsed.Add(&log, [&] { ++elapsed; });
    once.OnElapsed.Add(&log, [&] { ++elapsed; });
    // At 0.1 s a frame both timers pass 0.25 on the third frame, at 0.3. The repeating one
    // restarts from 0 and stands at 0.1 after the fourth, while the other stays at 0.3, which
    // leaves -0.05.
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames();
        repeating.Update();
        once.Update(/*withReset=*/false);
    }
    EXPECT_EQ(elapsed, 2);
    EXPECT_NEAR(repeating.Elapsed(), 0.1f, 1e-5f);
    EXPECT_NEAR(once.Remained(), -0.05f, 1e-5f);
    EXPECT_TRUE(once.IsElapsed() && !once.IsRunning());
}

TEST_F(Helpers, ANamedRoutineReplacesItsNamesakeOnly) {
    auto& runner = GameObject::Create("Runner").AddComponent<Corvane::Game::CoroutineRunner>();
    const RoutineHandle anonymous = runner.StartManagedCoroutine(Forever());
    const RoutineHandle first = runner.StartManagedCoroutine(Forever(), "Pulse");
    const RoutineHandle second = runner.StartManagedCoroutine(Forever(), "Pulse");
    EXPECT_TRUE(anonymous.IsRunning() && !first.IsRunning() && second.IsRunning());

    // Stopping by handle must free the name too. The one routine left is the anonymous one.
    runner.StopManagedCoroutine(second);
    EXPECT_FALSE(second.IsRunning() || runner.IsCoroutineRunning("Pulse"));
    EXPECT_EQ(runner.GetRunningCoroutinesCount(), 1u);
}

} // namespace

} // namespace Tests
