#pragma once

#include "Engine/Core/DateTime.h"
#include "Engine/Scene/PerRun.h"

#include <cstdint>

namespace Engine {

class Clock;

/// The time of the current frame, in seconds. Scaled time follows the time scale; the others go on during a pause.
class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f;

    /// Scaled length of this frame; inside a physics step, the length of the step.
    static float DeltaTime() { return Get().isInPhysicsStep ? FixedDeltaTime : Get().delta; }
    static float UnscaledDeltaTime() { return Get().isInPhysicsStep ? FixedDeltaTime : Get().unscaledDelta; }

    /// Scaled time since the start; inside a physics step, the time of that step.
    static float GameTime() { return static_cast<float>(PreciseGameTime()); }
    static double PreciseGameTime() { return Get().isInPhysicsStep ? PhysicsTime() : Get().scaled; }

    /// The sum of all unscaled frame lengths. A long stall counts as one slow frame.
    static float UnscaledTime() { return static_cast<float>(Get().unscaled); }

    /// What the clock showed when this frame began, stalls and time in the background included.
    static double RealTime() { return Get().real; }
    static DateTime UtcNow();

    static float TimeScale() { return Get().scale; }
    static void SetTimeScale(float scale) { Get().scale = scale > 0.0f ? scale : 0.0f; }

    static int64_t FrameCount() { return Get().frameCount; }
    static bool IsInPhysicsStep() { return Get().isInPhysicsStep; }

    /// How far this frame lies past the last physics step, in steps (0..1).
    static float PhysicsStepFraction();

    static Clock& GetClock() { return *Get().clock; }

private:
    friend class Runtime;

    struct State {
        Clock* clock = nullptr;
        double real = 0.0;
        double unscaled = 0.0;
        double scaled = 0.0;
        float delta = 0.0f;
        float unscaledDelta = 0.0f;
        float scale = 1.0f;
        int64_t frameCount = 0;
        int64_t stepCount = 0;
        bool isInPhysicsStep = false;
    };

    static State& Get() { return PerRun<State>(); }
    static double PhysicsTime() { return static_cast<double>(Get().stepCount) * 0.02; }

    static void Begin(Clock& clock);
    static void BeginFrame();

    /// Enters the next physics step if one is due, and otherwise leaves the last one.
    static bool NextPhysicsStep();
};

} // namespace Engine
