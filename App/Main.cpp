/*
 * Starts the game: prepares the options with a random seed, lets the command line change them,
 * then plays until the run loop returns. An exception that leaves Play ends as one line on stderr
 * and a failing exit code.
 */
#include "App/CommandLine.h"
#include "Content/Game/Game.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Clock.h"

#include <random>

namespace {

using namespace Engine;

void Play(const Content::GameOptions& options) {
    // Locals are destroyed in reverse order, so the window, renderer and clock outlive the game
    // that is built after them.
    Window window("Corvane", options.windowSize);
    window.SetIcon(Picture::Load("Icons/Brand/Emblem.svg", {128, 128}));
    Renderer renderer;
    RealClock clock;
    Content::Game game(clock, options);
    window.Attach(renderer);
    const AudioDevice audio;
    game.Install();
    game.Begin();
    game.GetRuntime().Run();
}

uint64_t FreshSeed() {
    std::random_device entropy;
    // The first draw is widened before the shift, as shifting a 32-bit value by 32 is undefined.
    return uint64_t{entropy()} << 32 | entropy();
}

} // namespace

int main(int argumentCount, char** arguments) {
    Content::GameOptions options{.platform = {.usesDesktop = true}, .seed = FreshSeed()};
    CLI::App program("Corvane: sail, fight and plunder across three seas.", "corvane");
    App::AddGameOptions(program, options, "the user's data folder");
    // The macro returns from main by itself on --help, --version or a bad option, so no window
    // opens then.
    CLI11_PARSE(program, argumentCount, arguments);
    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (...) {
        fmt::print(stderr, "corvane: {}\n", MessageOf(std::current_exception()));
        return EXIT_FAILURE;
    }
}
