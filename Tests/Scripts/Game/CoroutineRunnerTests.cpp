/*
 * Checks that starting a routine under a name already in use stops the earlier one, while unnamed
 * routines run on undisturbed.
 */
#include "Scripts/Game/CoroutineRunner.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

using namespace Engine;

namespace {

using CoroutineRunnerTest = EngineTest;

// Never ends by itself, so a routine that is no longer running must have been stopped by the
// runner.
Routine Forever() {
    co_await Until([] { return false; });
}

TEST_F(CoroutineRunnerTest, ANamedRoutineReplacesItsNamesakeOnly) {
    auto& runner = GameObject::Create("Runner").AddComponent<Corvane::Game::CoroutineRunner>();
    const RoutineHandle anonymous = runner.StartManagedCoroutine(Forever());
    const RoutineHandle first = runner.StartManagedCoroutine(Forever(), "Pulse");
    const RoutineHandle second = runner.StartManagedCoroutine(Forever(), "Pulse");
    EXPECT_TRUE(anonymous.IsRunning() && !first.IsRunning() && second.IsRunning());

    // Stopping by handle has to free the name as well. The one routine still counted below is the
    // unnamed one.
    runner.StopManagedCoroutine(second);
    EXPECT_FALSE(second.IsRunning() || runner.IsCoroutineRunning("Pulse"));
    EXPECT_EQ(runner.GetRunningCoroutinesCount(), 1u);
}

} // namespace

} // namespace Tests
