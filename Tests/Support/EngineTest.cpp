/*
 * Drives the engine for tests by stepping whole frames; the waiting helpers all go through
 * RunFrames.
 */
#include "Tests/Support/EngineTest.h"

#include "Engine/Core/Math.h"

namespace Tests {

using namespace Engine;

void EngineTest::Restart(uint64_t seed) {
    // Emplacing destroys the old runtime before it builds the new one, so two never exist
    // together.
    runtime.emplace(clock, seed);
}

void EngineTest::LoadScene(SceneManager::SceneBuilder builder, const std::string& name) {
    SceneManager::Register(name, std::move(builder));
    SceneManager::Load(name);
    RunFrames();
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        runtime->Step();
    }
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(Math::RoundToInt(seconds * Runtime::TargetFrameRate()));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = clock.Elapsed() + seconds;
    // The condition is tested before the deadline, so one that already holds costs no frame, and
    // one met by the last frame still counts.
    while (!condition()) {
        if (clock.Elapsed() >= deadline) {
            return false;
        }
        RunFrames();
    }
    return true;
}

} // namespace Tests
