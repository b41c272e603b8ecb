#pragma once

#include "Engine/Core/Event.h"

#include <cstdint>
#include <functional>

namespace Engine {

class AnyTask;
class Clock;
class Container;

/// Where the engine's systems take their turn, in the order of a frame.
enum class FramePhase {
    Input,
    Physics,       ///< Once per physics step, after the fixed updates.
    Interpolation, ///< After the frame's last physics step; updates, routines and tasks follow.
    Tweens,
    Animation, ///< Late updates follow.
    CameraRig,
    Effects,
    Layout,
    Audio,
    Draw, ///< Deferred destruction follows.
};

/// One run of the engine, from the first service to the last destroy hook. There is one at a time.
class Runtime {
public:
    /// The clock must outlive it.
    Runtime(Clock& clock, uint64_t seed);
    Runtime(const Runtime&) = delete;

    /// An orderly quit: the scene's destroy hooks, then the project's, and only then is anything freed.
    ~Runtime();

    /// Declares the project's bindings, builds them and initialises them.
    void InstallProject(const std::function<void(Container&)>& install);

    /// Waits on the clock until the next frame is due, and runs it. Throws only when a scene cannot be built.
    void Step();

    /// Runs frames until a quit is requested.
    void Run();

    /// Tells the components that the program has gone to the background, or come back. Meanwhile the game stands still
    /// and nothing is drawn; only tasks go on, so that an upload can finish.
    static void SetPaused(bool isPaused);
    static bool IsPaused();

    /// Stops scaled time without touching the time scale, for a cover that the game knows nothing about.
    static void SetTimeHeld(bool isHeld);
    static bool IsTimeHeld();

    static void RequestQuit();
    static bool IsQuitRequested();

    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

    /// Raised in every frame at that point.
    static Event<>& On(FramePhase phase);

    /// Blocks, running nothing but tasks, until this one has ended or the real seconds have passed. For work that
    /// must get done while the program quits. Answers whether it ended.
    static bool FinishTask(const AnyTask& task, double seconds);

private:
    struct State;

    static void StepInBackground();
    static void WaitForNextFrame();
    static void RunPhase(FramePhase phase);
};

} // namespace Engine
