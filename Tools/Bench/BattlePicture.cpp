/*
 * Stages a sea battle and times its frames, either with rendering or with the scene's update
 * alone. BuildBattle fills the scene with sea, light, land, a camera and a grid of ships. From
 * then on each ship's Combatant moves it and replays its effects, so the benchmarks only have to
 * step the runtime. No ship aims at or harms another.
 */
#include "Content/Effects/GunEffects.h"
#include "Content/Effects/WaterEffects.h"
#include "Content/Sea/SeaCatalogue.h"
#include "Content/Sea/SeaSurface.h"
#include "Content/Sea/Seascape.h"
#include "Content/Sea/WaveCamera.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/HiddenContext.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Clock.h"
#include "Engine/Scene/Runtime.h"
#include "Scripts/EnvironmentVisual/WaterWavesController.h"
#include "Scripts/Game/Layers.h"

#include <benchmark/benchmark.h>

namespace Bench {

using namespace Engine;

namespace {

constexpr int Ships = 40;
constexpr int ShipsAbreast = 5;
constexpr int GunsPerSide = 3;
constexpr float TurningRadius = 5.0f;
constexpr float Speed = 6.0f;
constexpr float ReloadSeconds = 4.0f;
constexpr int WarmUpFrames = 300;
constexpr std::array Families{"Pirate", "Civil"};
constexpr std::array Classes{"Tartane", "Sloop", "Brigantine", "Brig", "Frigate"};

/// Sails in a circle, and fires whenever it has reloaded.
class Combatant final : public Component {
public:
    std::vector<Ref<ParticleSystem>> effects;
    float reloadLeft = 0.0f;

private:
    void Update() override {
        Transform& ship = GetTransform();
        // Turning rate is speed over radius: 6 / 5 = 1.2 radians, or about 69 degrees, a second,
        // which closes a circle in about 5.2 s.
        ship.Rotate({0, Speed / TurningRadius * Math::Rad2Deg * Time::DeltaTime(), 0});
        ship.SetPosition(ship.Position() + ship.Forward() * (Speed * Time::DeltaTime()));
        reloadLeft -= Time::DeltaTime();
        if (reloadLeft < 0.0f) {
            // Adding keeps the overshoot, so the rhythm doesn't drift with the frame length: -0.01
            // becomes 3.99, not 4.
            reloadLeft += ReloadSeconds;
            for (const Ref<ParticleSystem>& effect : effects) {
                effect->Play();
            }
        }
    }
};

void AddShip(int index, float spacing) {
    auto& ship = GameObject::Create("Ship").AddComponent<Combatant>();
    Transform& place = ship.GetTransform();
    // Columns run from -2 to 2 and rows from -2 to 5. At a spacing of 18, ship 0 stands at x -36,
    // z -36 and ship 39 at x 36, z 90.
    const Vector2Int cell{index % ShipsAbreast - ShipsAbreast / 2, index / ShipsAbreast - 2};
    place.SetPosition(Vector3{static_cast<float>(cell.x), 0, static_cast<float>(cell.y)} * spacing);
    // 7 and 40 share no factor, so every ship gets its own slot, 0.1 s from the next, and the
    // volleys spread evenly over the reload. Ship 1 waits 0.7 s, ship 6 only 0.2 s.
    ship.reloadLeft = ReloadSeconds * static_cast<float>(index * 7 % Ships) / Ships;

    // Family changes with each ship and class with every third, so ship 7 is
    // "Ship_Civil_Brigantine".
    Model::Load(fmt::format("Ship_{}_{}", Families[index % Families.size()], Classes[index / 3 % Classes.size()]))
        .AddTo(ship.GetGameObject());
    place.Require("Wreck").GetGameObject().SetActive(false);
    for (const Ref<MeshRenderer>& part : ship.GetComponentsInChildren<MeshRenderer>()) {
        // The damage differs by ship, from 0 to just under 0.5, so the parts can't share one
        // material.
        part->MakeMaterialUnique()->SetFloat("_Damage", static_cast<float>(index) / Ships * 0.5f);
    }
    // Even numbers are left guns and odd ones right: gun 5 looks for "Right_spot_2". A hull
    // without that spot goes without the gun. Both sides get cannons, but only the left gets
    // shots.
    for (int gun = 0; gun < GunsPerSide * 2; ++gun) {
        if (const Ref<Transform> spot =
                place.Find(fmt::format("{}_spot_{}", gun % 2 == 0 ? "Left" : "Right", gun / 2))) {
            Model::Load("Cannon_Mid_1").Instantiate(spot->GetGameObject());
            if (gun % 2 == 0) {
                ship.effects.push_back(Content::BuildCannonShot(spot->GetGameObject().CreateChild("Shot")));
            }
        }
    }
    Content::BuildWake(ship.GetGameObject().CreateChild("Wake"), 13.0f, 2.2f);
    ship.effects.push_back(Content::BuildSplash(ship.GetGameObject().CreateChild("Splash")));
}

void BuildBattle(float spacing) {
    const Content::SeaLook& look = PerRun<Content::SeaCatalogue>().Look("Tropical");
    Content::SeaSurface& sea = Content::AddSea(look);
    Content::AddSunlight(look);
    Content::PlaceLand(GameObject::Create("Land"), "TropicalOutpost", {70, 130});
    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.cullingMask = Corvane::Layers::OnScreen;
    camera.GetTransform().SetPositionAndRotation({0, 110, -60}, Quaternion::Euler(59, 0, 0));
    Content::AddWaveCamera(sea).mainCamera = camera;
    for (int index = 0; index < Ships; ++index) {
        AddShip(index, spacing);
    }
}

/// A frame of forty ships in battle at 540 x 960, drawn and read back. At a spacing of 18 all of them are in view.
/// Anti-aliasing: 0 none, 1 the edges smoothed over the finished picture, 4 four samples to each pixel.
void BattlePicture(benchmark::State& state) {
    VirtualClock clock;
    Runtime runtime(clock, 1);
    const HiddenContext context;
    const auto antiAliasing = static_cast<int>(state.range(1));
    // 0 gives one sample and no smoothing, 1 one sample with smoothing, and 4 four samples without
    // it.
    Renderer renderer({.samples = std::max(antiAliasing, 1), .smoothsEdges = antiAliasing == 1});
    BuildBattle(static_cast<float>(state.range(0)));
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        runtime.Step();
    }
    // One untimed capture keeps the cost of the first drawing out of the results.
    renderer.Capture();

    for ([[maybe_unused]] auto iteration : state) {
        runtime.Step();
        renderer.Capture();
    }
    // These describe the last frame only, not an average.
    state.counters["drawCalls"] = renderer.LastFrameStats().drawCalls;
    state.counters["triangles"] = renderer.LastFrameStats().triangles;
}

/// The same battle's effects, with nothing drawn.
void BattleUndrawn(benchmark::State& state) {
    VirtualClock clock;
    Runtime runtime(clock, 1);
    BuildBattle(18.0f);
    for ([[maybe_unused]] auto iteration : state) {
        runtime.Step();
    }
}

// Six runs, every spacing with every anti-aliasing. Processor time is counted for the whole
// process, so work on other threads shows up too.
BENCHMARK(BattlePicture)
    ->ArgNames({"spacing", "antiAliasing"})
    ->ArgsProduct({{18, 40}, {0, 1, 4}})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BattleUndrawn)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace Bench
