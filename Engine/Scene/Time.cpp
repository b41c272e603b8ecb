#include "Engine/Scene/Time.h"

#include "Engine/Core/Math.h"
#include "Engine/Scene/Clock.h"
#include "Engine/Scene/Runtime.h"

namespace Engine {
namespace {

/// After a stall the game slows down rather than jumping ahead.
constexpr double LongestFrame = 0.2;

/// Keeps rounding from putting off a step that is due exactly now.
constexpr double StepTolerance = 1e-7;

} // namespace

DateTime Time::UtcNow() {
    return GetClock().UtcNow();
}

float Time::PhysicsStepFraction() {
    return Math::Clamp01(static_cast<float>(Get().scaled - PhysicsTime()) / FixedDeltaTime);
}

void Time::Begin(Clock& clock) {
    Get().clock = &clock;
    Get().real = clock.Elapsed();
}

void Time::BeginFrame() {
    State& state = Get();
    const double now = state.clock->Elapsed();
    const double length = std::min(now - state.real, LongestFrame);
    const double scaledLength = Runtime::IsTimeHeld() ? 0.0 : length * state.scale;
    state.real = now;
    state.unscaled += length;
    state.scaled += scaledLength;
    state.unscaledDelta = static_cast<float>(length);
    state.delta = static_cast<float>(scaledLength);
    ++state.frameCount;
}

bool Time::NextPhysicsStep() {
    State& state = Get();
    state.isInPhysicsStep = state.scaled - PhysicsTime() >= FixedDeltaTime - StepTolerance;
    state.stepCount += state.isInPhysicsStep ? 1 : 0;
    return state.isInPhysicsStep;
}

} // namespace Engine
