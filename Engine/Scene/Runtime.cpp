/*
 * Drives the frame: waits on the clock, advances scene loads, then runs physics, updates, routines
 * and the phases in a fixed order. Systems hook in through the events in the per-run State, and
 * the Hierarchy and Scheduler do the work between phases. The constructor opens the per-run state
 * that all of this rests on, and the destructor shuts the scenes down before closing it.
 */
#include "Engine/Scene/Runtime.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Clock.h"
#include "Engine/Scene/Hierarchy.h"
#include "Engine/Scene/Random.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/Task.h"
#include "Engine/Scene/Time.h"

namespace Engine {

// Its initialiser reads Time::RealTime, so it may only be made after Time::Begin.
struct Runtime::State {
    std::array<Event<>, EnumCount<FramePhase>> phases;
    double frameDue = Time::RealTime();
    int targetFrameRate = 60;
    bool isPaused = false;
    bool isTimeHeld = false;
    bool isQuitRequested = false;
};

Runtime::Runtime(Clock& clock, uint64_t seed) {
    // Comes before any use of PerRun, which throws while no run is open.
    Detail::BeginPerRunState();
    Time::Begin(clock);
    Random::Stream() = RandomStream(seed);

    // Made first, so that they outlast every other system.
    PerRun<State>();
    PerRun<Scheduler>();
    PerRun<Hierarchy>();
}

Runtime::~Runtime() {
    // End hooks run in here and may still reach per-run services, so those are destroyed
    // afterwards.
    SceneManager::Shutdown();
    Detail::EndPerRunState();
}

void Runtime::InstallProject(const std::function<void(Container&)>& install) {
    Container& project = SceneManager::ProjectContainer();
    install(project);
    project.Build();
    project.Initialize();
}

void Runtime::Step() {
    // Asked once per step: a pause set in mid-frame lets that frame finish.
    if (IsPaused()) {
        StepInBackground();
        return;
    }
    Hierarchy& hierarchy = PerRun<Hierarchy>();
    Scheduler& scheduler = PerRun<Scheduler>();

    WaitForNextFrame();
    // Swaps scenes before any phase, so that a frame sees only one. It is not guarded as the
    // phases are, so an exception from a scene builder leaves Step.
    SceneManager::AdvanceLoads();
    RunPhase(FramePhase::Input);
    // May go round several times in a frame, or not at all.
    while (Time::NextPhysicsStep()) {
        hierarchy.RunUpdates(Hook::FixedUpdate);
        RunPhase(FramePhase::Physics);
        scheduler.Resume(WaitPhase::AfterPhysicsStep);
    }
    RunPhase(FramePhase::Interpolation);
    hierarchy.RunUpdates(Hook::Update);
    scheduler.Resume(WaitPhase::AfterUpdate);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animation);
    hierarchy.RunUpdates(Hook::LateUpdate);
    RunPhase(FramePhase::CameraRig);
    RunPhase(FramePhase::Effects);
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Audio);
    RunPhase(FramePhase::Draw);
    scheduler.Resume(WaitPhase::EndOfFrame);
    // Kept to the end, so that doomed objects last through drawing and the end-of-frame routines.
    hierarchy.DestroyDoomed();
}

void Runtime::StepInBackground() {
    // The scale is zero only while the new frame begins. The game's own value is back before the
    // Input listeners can read it.
    const float timeScale = Time::TimeScale();
    Time::SetTimeScale(0.0f);
    WaitForNextFrame();
    Time::SetTimeScale(timeScale);
    RunPhase(FramePhase::Input);
    // Leaves the routine queue alone, so routines stay at their waits until the game comes back.
    PerRun<Scheduler>().ResumeTasks(WaitPhase::AfterUpdate);
    RunPhase(FramePhase::Audio);
}

void Runtime::Run() {
    while (!IsQuitRequested()) {
        Step();
    }
}

void Runtime::SetPaused(bool isPaused) {
    // Notifies only on a real change, and after the flag is stored, so that components already see
    // the new answer.
    if (std::exchange(PerRun<State>().isPaused, isPaused) != isPaused) {
        PerRun<Hierarchy>().NotifyPause(isPaused);
    }
}

bool Runtime::IsPaused() {
    return PerRun<State>().isPaused;
}
void Runtime::SetTimeHeld(bool isHeld) {
    PerRun<State>().isTimeHeld = isHeld;
}
bool Runtime::IsTimeHeld() {
    return PerRun<State>().isTimeHeld;
}
void Runtime::RequestQuit() {
    PerRun<State>().isQuitRequested = true;
}
bool Runtime::IsQuitRequested() {
    return PerRun<State>().isQuitRequested;
}
void Runtime::SetTargetFrameRate(int framesPerSecond) {
    // At least one, because the frame interval is a division by it.
    PerRun<State>().targetFrameRate = std::max(framesPerSecond, 1);
}
int Runtime::TargetFrameRate() {
    return PerRun<State>().targetFrameRate;
}

Event<>& Runtime::On(FramePhase phase) {
    return PerRun<State>().phases.at(static_cast<size_t>(phase));
}

bool Runtime::FinishTask(const AnyTask& task, double seconds) {
    const double deadline = Time::GetClock().Elapsed() + seconds;
    while (!task.IsCompleted() && Time::RealTime() < deadline) {
        WaitForNextFrame();
        PerRun<Scheduler>().ResumeTasks(WaitPhase::AfterUpdate);
    }
    // Asked again after the loop, so a task that ended in the last pass counts even if the time is
    // up.
    return task.IsCompleted();
}

// At 60 frames a second, a frame due at 10.000 is followed by one at 10.017. If the clock already
// shows 10.050, that becomes the due time, and the next is 10.067.
void Runtime::WaitForNextFrame() {
    State& state = PerRun<State>();
    Clock& clock = Time::GetClock();

    // A late frame is not made up for by hurrying the next ones.
    state.frameDue = std::max(state.frameDue + 1.0 / state.targetFrameRate, clock.Elapsed());
    clock.WaitUntil(state.frameDue);
    Time::BeginFrame();
}

void Runtime::RunPhase(FramePhase phase) {
    // An exception ends this phase only; the frame goes on with the next step.
    try {
        On(phase).Raise();
    } catch (...) {
        Log::Exception(fmt::format("the {} phase", phase));
    }
}

} // namespace Engine
