#pragma once

#include "Engine/Core/JsonReader.h"
#include "Tests/Support/LogWatch.h"
#include "Tools/Drive/Driver.h"

#include <gtest/gtest.h>

namespace Tests {

/// Plays the real game through the driver, on a temporary data folder. The game starts at its first use, so a test may
/// set `options` before that. Any error that the test does not take from the log fails it.
class GameTest : public testing::Test {
protected:
    void TearDown() override { _driver.reset(); }

    Drive::Driver& Game();

    /// Commands as corvane-drive takes them, one per line. One that fails throws, which ends the test.
    void Play(const std::string& script);

    /// The answers to `state` and `widgets`.
    Engine::JsonReader State() { return Ask("state"); }
    Engine::JsonReader Widgets() { return Ask("widgets"); }

    /// Quits, and starts again on the same data with the current `options`. Whatever was resolved is gone.
    void Restart();

    /// Lets the scripted player act for so many seconds, in which it cannot reach the second sea: the run ends in the
    /// failure to reach it, which is all that a test of its choices on the way waits for.
    void AutoplayFor(double seconds);

    /// Leaves the player alone with the land of the sea just loaded: no enemy, and no camp now or later to stop at.
    void ClearTheSea();

    template <class T>
    T& Resolve() {
        return Game().Resolve<T>();
    }

    LogWatch log;
    Content::GameOptions options;

private:
    Engine::JsonReader Ask(const std::string& command);

    std::optional<Drive::Driver> _driver;
};

} // namespace Tests
