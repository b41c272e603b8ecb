#pragma once

#include "Engine/Scene/Clock.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Scene/SceneManager.h"
#include "Tests/Support/LogWatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace Tests {

/// A running engine on the virtual clock, with an empty scene. Any error that the test does not take from the log
/// fails it. The engine quits in TearDown, so destroy hooks may still use the fixture's members.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Restart(); }
    void TearDown() override { runtime.reset(); }

    /// Quits, and starts a new run with nothing left of the old one. The clock goes on.
    void Restart(uint64_t seed = 1);

    /// Replaces the scene by this one, and runs its first frame.
    void LoadScene(Engine::SceneManager::SceneBuilder builder, const std::string& name = "Test");

    void RunFrames(int count = 1);

    /// In unscaled time, at sixty frames each.
    void RunSeconds(double seconds);

    /// Answers whether the condition came true in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10.0);

    LogWatch log;
    Engine::VirtualClock clock;
    std::optional<Engine::Runtime> runtime;
};

} // namespace Tests
