/*
 * Runs a script of commands against the game and turns the outcome into an exit code. main reads
 * the options and picks the script's source, a file or standard input. Play owns the driver for
 * the length of the run, sets up the optional recordings before the first command and quits the
 * game after the last. Failures travel as exceptions up to main, which prints them to standard
 * error.
 */
#include "App/CommandLine.h"
#include "Engine/Core/Log.h"
#include "Tools/Drive/Command.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Script.h"

#include <fstream>
#include <iostream>

namespace {

using namespace Engine;

/// What the limiter made of the last run's mix, when it was recorded.
void ReportSound(const Drive::Driver& driver) {
    const Engine::AudioDevice* audio = driver.Audio();
    if (audio == nullptr) {
        return;
    }
    const Engine::Limiter::Activity seen = audio->LimiterActivity();
    // Dividing by at least one frame keeps an empty recording at 0 %. With 32000 frames seen, 320
    // give 1 %.
    const auto percent = [&](int64_t frames) {
        return 100.0 * static_cast<double>(frames) / std::max<double>(static_cast<double>(seen.frames), 1);
    };
    // The floor under the peak keeps silence finite: 20 * log10(1e-6) is -120 dB, where a peak of
    // zero would give minus infinity.
    fmt::print("Sound of the last run: {:.1f} s; the limiter turned {:.2f} % of it down, {:.3f} % would have clipped; "
               "loudest peak {:.1f} dB\n",
               static_cast<double>(seen.frames) / Engine::AudioDevice::SampleRate, percent(seen.framesTurnedDown),
               percent(seen.framesOverFullScale), 20 * std::log10(std::max(seen.loudestPeak, 1e-6f)));
}

void Play(const Content::GameOptions& options, const std::string& journal, const std::string& sound,
          std::istream& script) {
    Drive::Driver driver(options);
    if (!journal.empty()) {
        driver.KeepJournal(journal);
    }
    if (!sound.empty()) {
        driver.RecordSound(sound);
    }
    try {
        Drive::RunScript(driver, script, std::cout);
    } catch (...) {
        // A failed script still gets its sound report; the rethrow then leaves the message and the
        // exit code to main.
        ReportSound(driver);
        throw;
    }
    ReportSound(driver);
    // Quitting comes before the count, so that errors logged while the game shuts down also fail
    // the run.
    driver.Quit();
    if (driver.ErrorCount() > 0) {
        throw std::runtime_error(fmt::format("the game logged {} error(s)", driver.ErrorCount()));
    }
}

} // namespace

int main(int argumentCount, char** arguments) {
    Content::GameOptions options;
    std::string scriptPath;
    std::string journal;
    std::string sound;
    bool isVerbose = false;
    CLI::App program("Plays Corvane by script, on a virtual clock and without a display.", "corvane-drive");
    App::AddGameOptions(program, options, "a fresh temporary folder");
    program.add_option("--seed", options.seed, "Of all chance; default: 1");
    program.add_flag("--skip-tutorial", options.skipTutorial, "Count every tutorial as done");
    program.add_option("--journal", journal, "Append KEY REVISION to this file for each save that the store has taken");
    program.add_option("--record-sound", sound,
                       "Append what the speakers would play to this file, 32-bit float stereo at 32 kHz, and a line "
                       "for each clip heard to FILE.voices");
    program.add_flag("--verbose", isVerbose, "Print the whole log, not only warnings and errors");
    program.add_option("script", scriptPath, "One command per line; default: standard input")->check(CLI::ExistingFile);
    program.footer(Drive::DescribeCommands());
    // This macro returns from main by itself when the arguments are wrong or only help was asked
    // for.
    CLI11_PARSE(program, argumentCount, arguments);

    Log::SetPrintedSeverity(isVerbose ? Severity::Info : Severity::Warning);
    try {
        std::ifstream file(scriptPath);
        // Without a path the stream has failed to open as well, which is no error then, since
        // standard input takes its place.
        if (!scriptPath.empty() && !file) {
            throw std::runtime_error(scriptPath + " cannot be read");
        }
        Play(options, journal, sound, scriptPath.empty() ? std::cin : file);
        return EXIT_SUCCESS;
    } catch (...) {
        fmt::print(stderr, "corvane-drive: {}\n", MessageOf(std::current_exception()));
        return EXIT_FAILURE;
    }
}
