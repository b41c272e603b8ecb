#include "Engine/Core/Log.h"
#include "Scripts/Game/Wind.h"
#include "Tools/Allocations/Counter.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Script.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

using namespace Engine;
using namespace Corvane;

namespace {

constexpr auto PerFrame = benchmark::Counter::kAvgIterations;
constexpr int Trips = 100;
constexpr double Megabyte = 1024.0 * 1024.0;

/// A figure of /proc/self/status, in bytes, or 0 where there is none.
double ProcessMemory(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stod(line.substr(field.size() + 1)) * 1024.0;
        }
    }
    return 0.0;
}

/// From here on, the peak is that of what follows.
void ForgetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void Prepare() {
    Log::SetPrintedSeverity(Severity::Error);
}

void FailOnErrors(benchmark::State& state, Drive::Driver& game) {
    game.Quit();
    if (game.ErrorCount() > 0) {
        state.SkipWithError("The game logged errors");
    }
}

/// Alone on the first sea, the stick held over, after ten seconds of it.
void Sailing(benchmark::State& state) {
    Prepare();
    Drive::Driver game({.skipTutorial = true});
    game.Load("Map_1");
    for (const Ref<Transform>& object : FindAllInScene<Transform>()) {
        if (!object->Parent() && object->GetGameObject().Name() == "Enemies") {
            object->GetGameObject().SetActive(false);
        }
    }
    game.Resolve<Corvane::Game::Wind>().SetDirection(Vector3::Forward);
    Drive::RunCommand(game, "stick 0.6 0.8");
    game.Wait(10.0);

    const Allocations::Counter allocations;
    for ([[maybe_unused]] auto iteration : state) {
        game.Step();
    }
    state.counters["allocs_per_frame"] = {static_cast<double>(allocations.Count()), PerFrame};
    FailOnErrors(state, game);
}

/// From an empty data folder to the port drawn for the first time. The game's waits pass on the virtual clock, so only
/// the work of their frames counts; `game_seconds` is how long the same start takes a player.
void StartUp(benchmark::State& state) {
    Prepare();
    double gameSeconds = 0.0;
    for ([[maybe_unused]] auto iteration : state) {
        std::optional<Drive::Driver> game;
        game.emplace(Content::GameOptions{.skipTutorial = true});
        Drive::RunCommand(*game, "until scene Port");
        game->Capture();
        gameSeconds += game->GetClock().Elapsed();

        state.PauseTiming();
        FailOnErrors(state, *game);
        game.reset();
        state.ResumeTiming();
    }
    state.counters["game_seconds"] = {gameSeconds, PerFrame};
}

/// From the port to the first sea (0), or back (1), until the new scene plays; the first drawn frame included.
void SceneChange(benchmark::State& state) {
    Prepare();
    Drive::Driver game({.skipTutorial = true});
    Drive::RunCommand(game, "until scene Port");
    game.Capture();
    const std::array<std::string, 2> scenes{"Map_1", "Port"};
    const auto there = static_cast<size_t>(state.range(0));
    double gameSeconds = 0.0;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        game.Load(scenes[1 - there]);
        game.Capture();
        const double start = game.GetClock().Elapsed();
        state.ResumeTiming();

        game.Load(scenes[there]);
        game.Capture();
        gameSeconds += game.GetClock().Elapsed() - start;
    }
    state.counters["game_seconds"] = {gameSeconds, PerFrame};
    FailOnErrors(state, game);
}

/// Bytes that the program holds on the heap, whatever the allocator keeps besides.
double HeapInUse() {
    return static_cast<double>(mallinfo2().uordblks);
}

/// A hundred voyages from the port to the first sea and back, with nothing drawn, so that no graphics driver counts.
/// `heap_growth_mb` tells what the game keeps from what the allocator holds back.
/// Run it in a process of its own, or the peak may be another benchmark's.
void Voyages(benchmark::State& state) {
    Prepare();
    ForgetPeakMemory();
    double afterFirst = 0.0;
    double afterLast = 0.0;
    double heapAfterFirst = 0.0;
    double heapAfterLast = 0.0;
    for ([[maybe_unused]] auto iteration : state) {
        Drive::Driver game({.skipTutorial = true});
        Drive::RunCommand(game, "until scene Port");
        for (int trip = 1; trip <= Trips; ++trip) {
            game.Load("Map_1");
            game.Wait(1.0);
            game.Load("Port");
            game.Wait(1.0);
            (trip == 1 ? afterFirst : afterLast) = ProcessMemory("VmRSS");
            (trip == 1 ? heapAfterFirst : heapAfterLast) = HeapInUse();
        }
        FailOnErrors(state, game);
    }
    state.counters["peak_mb"] = ProcessMemory("VmHWM") / Megabyte;
    state.counters["after_first_mb"] = afterFirst / Megabyte;
    state.counters["growth_mb"] = (afterLast - afterFirst) / Megabyte;
    state.counters["heap_growth_mb"] = (heapAfterLast - heapAfterFirst) / Megabyte;
}

BENCHMARK(Sailing)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartUp)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SceneChange)->ArgName("toPort")->Arg(0)->Arg(1)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Voyages)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
