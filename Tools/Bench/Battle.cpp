#include "Content/Enemies/Zones.h"
#include "Content/Loot/LootCatalogue.h"
#include "Engine/Core/JsonReader.h"
#include "Engine/Core/Log.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/ShipUnitEntity.h"
#include "Scripts/Weapon/Cannon.h"
#include "Scripts/Zones/ZoneSpawner.h"
#include "Tools/Allocations/Counter.h"
#include "Tools/Drive/Driver.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace Engine;
using namespace Corvane;

namespace {

/// Until the ships' pools have their size. The wrecks of the first losses go back to the pool 15 s after them, and at
/// 30 s the hulls and cannons of the replacements were still being made, two fifths of the frame's allocations.
constexpr double WarmUpSeconds = 60.0;
/// Loot floats for five minutes and nobody here picks it up, so its pool would grow for the whole battle, where a long
/// stay at sea has it at its size: loot is picked up or sinks as fast as it comes. So it is made ahead, as much of each
/// kind for each ship as forty drop of the commonest (119 barrels) in the warm-up and the measured frames.
constexpr int LootMadeAheadPerShip = 3;
constexpr int MeasuredFrames = 1800;
constexpr int DrawnFrames = 120;
constexpr Vector3 Battlefield{10.0f, 0.0f, -130.0f};
constexpr float BattleSpawnRadius = 110.0f; ///< For forty ships.
constexpr float BattleReturnRadius = 200.0f;
constexpr auto PerFrame = benchmark::Counter::kAvgIterations;
/// A software driver names each thread on which it takes a context's calls after the program, with this after it.
constexpr std::string_view DriverThreadName = ":gl";

/// Two navies at war, who replace every loss at once.
constexpr char BattleZone[] = R"({
    "name": "Battle", "position": [10, -130], "interval": 0.02, "crewChance": 0,
    "factions": {"British": 50, "Spanish": 50}, "enemies": ["raider_sloop", "patrol_sloop", "kings_brig"],
    "waypoints": [[10, -90], [50, -130], [10, -170], [-30, -130]]
})";

/// Opens the first sea with only these ships on it, around a player who cannot be sunk.
Zones::ZoneSpawner& StartBattle(Drive::Driver& game, int ships) {
    PerRun<Content::LootCatalogue>().pickupsPool.pool.poolSize = LootMadeAheadPerShip * ships;
    game.Load("Map_1");
    for (const auto& zone : FindAllInScene<Zones::BaseZoneSpawner>()) {
        zone->GetGameObject().SetActive(false);
    }
    game.Step(2);
    auto& player = game.Resolve<Units::Player::PlayerController>();
    player.Teleport(Battlefield, Quaternion::Identity);
    player.unitEntity->SetInvulnerable(true);

    Json zone = Json::Parse(BattleZone, "Battle");
    zone.Set("maxAlive", ships);
    // Every ship holds a few cells of the grid, and a new one needs free water out of sight: a bigger fleet needs
    // more sea to keep its numbers.
    const float spread = std::max(1.0f, std::sqrt(static_cast<float>(ships) / 40.0f));
    zone.Set("spawnRadius", BattleSpawnRadius * spread);
    zone.Set("returnRadius", BattleReturnRadius * spread);
    return static_cast<Zones::ZoneSpawner&>(Content::AddZone(GameObject::Create("Zones"), JsonReader(zone, "Battle")));
}

/// The processor time that this thread has used.
double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The processor time that the whole process has used, all its threads together.
double ProcessSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The processor time, in seconds, that each of the process's threads whose name holds this has used, by thread.
std::map<int, double> ThreadsSeconds(std::string_view nameHolds) {
    std::map<int, double> seconds;
    const double ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream file(entry.path() / "stat");
        std::string line;
        std::getline(file, line);
        // The name is in parentheses and may hold spaces; the times are the 14th and 15th fields.
        const size_t open = line.find('(');
        const size_t close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos ||
            line.substr(open + 1, close - open - 1).find(nameHolds) == std::string::npos) {
            continue;
        }
        std::istringstream fields(line.substr(close + 2));
        std::string field;
        double userAndSystem = 0.0;
        for (int index = 3; index <= 15 && fields >> field; ++index) {
            if (index >= 14) {
                userAndSystem += std::stod(field);
            }
        }
        seconds[std::stoi(entry.path().filename().string())] = userAndSystem / ticksPerSecond;
    }
    return seconds;
}

/// How much longer the slowest hundredth of the frames take than the middle one.
double P99OverMedian(std::vector<double> frames) {
    const auto at = [&](double fraction) {
        const auto nth =
            frames.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(frames.size() - 1));
        std::ranges::nth_element(frames, nth);
        return *nth;
    };
    const double median = at(0.5);
    return at(0.99) / median;
}

/// One whole frame of the real game, with its HUD but without drawing, while that many ships fight.
void Battle(benchmark::State& state) {
    Log::SetPrintedSeverity(Severity::Error);
    Drive::Driver game({.skipTutorial = true});
    const Zones::ZoneSpawner& zone = StartBattle(game, static_cast<int>(state.range(0)));
    game.Wait(WarmUpSeconds);

    double shots = 0.0;
    for (const auto& cannon : FindAllInScene<Weapon::Cannon>(Inactive::Include)) {
        cannon->OnStartReload.Add(&game, [&shots] { ++shots; });
    }
    double ships = 0.0;
    std::vector<double> frames;
    std::vector<double> framesWorked; // On a busy machine, a frame can wait for a core far longer than it works.
    frames.reserve(MeasuredFrames);
    framesWorked.reserve(MeasuredFrames);
    const Allocations::Counter allocations;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        const double startWorked = ThreadSeconds();
        game.Step();
        framesWorked.push_back(ThreadSeconds() - startWorked);
        frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ships += static_cast<double>(zone.AliveShips().size());
    }
    // The frames' own record is made before counting, so that it adds nothing.
    const size_t allocated = allocations.Count();

    state.counters["allocs_per_frame"] = {static_cast<double>(allocated), PerFrame};
    state.counters["p99_over_median"] = P99OverMedian(std::move(frames));
    state.counters["cpu_p99_over_median"] = P99OverMedian(std::move(framesWorked));
    state.counters["ships"] = {ships, PerFrame};
    state.counters["shots"] = shots;
    game.Quit();
    if (game.ErrorCount() > 0) {
        state.SkipWithError("The game logged errors");
    }
}

/// The same battle as the player sees it at 540 x 960, shadows and HUD included, drawn and read back.
void DrawBattle(benchmark::State& state) {
    Log::SetPrintedSeverity(Severity::Error);
    Drive::Driver game({.skipTutorial = true});
    StartBattle(game, static_cast<int>(state.range(0)));
    game.Wait(WarmUpSeconds);
    game.Capture();

    // This thread steps the game and hands the driver its calls. A software driver shades the triangles and sorts
    // them into tiles on a thread of its own that takes those calls (here, when it has none), and its other threads
    // fill the pixels.
    const double startWorked = ThreadSeconds();
    const double startAll = ProcessSeconds();
    const std::map<int, double> startDriver = ThreadsSeconds(DriverThreadName);
    double stepping = 0.0; // The part of that which is the game's own frame, the same as in Battle.
    for ([[maybe_unused]] auto iteration : state) {
        const double startStep = ThreadSeconds();
        game.Step();
        stepping += ThreadSeconds() - startStep;
        game.Capture();
    }
    const double worked = ThreadSeconds() - startWorked;
    double busiestDriver = 0.0;
    for (const auto& [thread, seconds] : ThreadsSeconds(DriverThreadName)) {
        const auto start = startDriver.find(thread);
        busiestDriver = std::max(busiestDriver, seconds - (start != startDriver.end() ? start->second : 0.0));
    }
    state.counters["game_thread_ms"] = {worked * 1000.0, PerFrame};
    // What the driver's threads did beside it: on a busy machine, the filling waits for cores, not for this thread.
    state.counters["filling_ms"] = {(ProcessSeconds() - startAll - worked) * 1000.0, PerFrame};
    state.counters["step_ms"] = {stepping * 1000.0, PerFrame};
    state.counters["driver_thread_ms"] = {busiestDriver * 1000.0, PerFrame};
    state.counters["draw_calls"] = game.GetRenderer().LastFrameStats().drawCalls;
    state.counters["triangles"] = game.GetRenderer().LastFrameStats().triangles;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    game.Quit();
    if (game.ErrorCount() > 0) {
        state.SkipWithError("The game logged errors");
    }
}

BENCHMARK(Battle)->Arg(10)->Arg(40)->Arg(160)->Iterations(MeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawBattle)
    ->Arg(40)
    ->Iterations(DrawnFrames)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
