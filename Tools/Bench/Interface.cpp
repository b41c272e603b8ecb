/*
 * Measures what a crowded interface costs: a step with nothing happening, a hit test, a drawn
 * frame and a new letter in the font. Each benchmark builds its own dialog before its timed loop,
 * so the building is not counted. The two that ask for letters run a fixed 60 rounds, which bounds
 * how far through the alphabet they go.
 */
#include "Content/Kit/Kit.h"
#include "Engine/Render/HiddenContext.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Clock.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/UiHitTest.h"

#include <benchmark/benchmark.h>

namespace Bench {

using namespace Engine;

namespace {

namespace Kit = Content::Kit;

/// A running engine that shows a dialog of a hundred price tags.
struct CrowdedDialog {
    // The members are built before this body runs, so the objects are created with the runtime
    // already there.
    CrowdedDialog() {
        const auto canvas = Kit::Canvas(GameObject::Create("Canvas"));
        const auto dialog = Kit::Dialog(Kit::Box(canvas, "Dialog").Object(), "Ship’s stores");
        const auto grid = Kit::Grid(dialog.body, "Prices", 5, {230.0f, 80.0f}).FitHeight();
        for (int index = 0; index < 100; ++index) {
            Kit::PriceTag(grid, "Price", index % 2 == 0 ? "Currency/Coins" : "Currency/Gems",
                          std::to_string(index * 37));
        }
        runtime.Step();
    }

    // Declared before the runtime, which is built from it and is destroyed first.
    VirtualClock clock;
    Runtime runtime{clock, 1};
};

void InterfaceIdleFrame(benchmark::State& state) {
    CrowdedDialog dialog;
    for ([[maybe_unused]] auto _ : state) {
        dialog.runtime.Step();
    }
}

void InterfaceHitTest(benchmark::State& state) {
    const CrowdedDialog dialog;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(UiHitTest::Top({270.0f, 480.0f}));
    }
}

/// With the argument 1, every frame brings a letter that was never drawn before.
void InterfaceDraw(benchmark::State& state) {
    // Declared first and so destroyed last: the renderer goes while the context still stands.
    const HiddenContext context;
    Renderer renderer;
    const CrowdedDialog dialog;
    renderer.Capture();
    char32_t letter = U'А';
    for ([[maybe_unused]] auto _ : state) {
        // With the argument 0 the letter never moves on; with 1, round 60 asks for the sixtieth
        // letter after the first.
        Kit::BodyFont().GlyphOf(letter += state.range());
        renderer.Capture();
    }
    state.counters["drawCalls"] = renderer.LastFrameStats().drawCalls;
}

void InterfaceNewLetter(benchmark::State& state) {
    const CrowdedDialog dialog;
    char32_t letter = U'А';
    Kit::BodyFont().GlyphOf(letter);
    for ([[maybe_unused]] auto _ : state) {
        Kit::BodyFont().GlyphOf(++letter);
    }
}

BENCHMARK(InterfaceIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(InterfaceHitTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(InterfaceDraw)->Arg(0)->Arg(1)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(InterfaceNewLetter)->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Bench
