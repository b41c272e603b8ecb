#include "App/CommandLine.h"
#include "Engine/Core/Log.h"
#include "Tools/Drive/Command.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Script.h"

#include <fstream>
#include <iostream>

namespace {

using namespace Engine;

void Play(const Content::GameOptions& options, const std::string& journal, std::istream& script) {
    Drive::Driver driver(options);
    if (!journal.empty()) {
        driver.KeepJournal(journal);
    }
    Drive::RunScript(driver, script, std::cout);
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
    bool isVerbose = false;
    CLI::App program("Plays Corvane by script, on a virtual clock and without a display.", "corvane-drive");
    App::AddGameOptions(program, options, "a fresh temporary folder");
    program.add_option("--seed", options.seed, "Of all chance; default: 1");
    program.add_flag("--skip-tutorial", options.skipTutorial, "Count every tutorial as done");
    program.add_option("--journal", journal, "Append KEY REVISION to this file for each save that the store has taken");
    program.add_flag("--verbose", isVerbose, "Print the whole log, not only warnings and errors");
    program.add_option("script", scriptPath, "One command per line; default: standard input")->check(CLI::ExistingFile);
    program.footer(Drive::DescribeCommands());
    CLI11_PARSE(program, argumentCount, arguments);

    Log::SetPrintedSeverity(isVerbose ? Severity::Info : Severity::Warning);
    try {
        std::ifstream file(scriptPath);
        if (!scriptPath.empty() && !file) {
            throw std::runtime_error(scriptPath + " cannot be read");
        }
        Play(options, journal, scriptPath.empty() ? std::cin : file);
        return EXIT_SUCCESS;
    } catch (...) {
        fmt::print(stderr, "corvane-drive: {}\n", MessageOf(std::current_exception()));
        return EXIT_FAILURE;
    }
}
