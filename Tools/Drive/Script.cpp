/*
 * Turns lines of text into calls of the commands in the table. RunScript skips blank lines and
 * those that start with '#', and passes the others to RunCommand, which looks for the command
 * whose name opens the line and lets Run carry it out. Each layer adds to the message of a
 * failure: Run the usage, RunScript the line's number and text.
 */
#include "Tools/Drive/Script.h"

#include "Tools/Drive/Command.h"

#include <istream>
#include <ostream>

namespace Drive {

using namespace Engine;

namespace {

/// Takes the command's name off the front, if it is there.
bool TryTakeName(const Command& command, Arguments& words) {
    // A name may have several words, so they are taken from a copy: after a partial match the next
    // command must still see the whole line.
    Arguments rest = words;
    for (Arguments name(command.name); !name.IsEmpty();) {
        if (rest.IsEmpty() || rest.Word() != name.Word()) {
            return false;
        }
    }
    words = rest;
    return true;
}

// Commands report bad arguments with std::invalid_argument, which gains the usage here; other
// exceptions pass unchanged. The answer stays "ok" unless the command replaces it.
std::string Run(const Command& command, Driver& driver, Arguments arguments) {
    try {
        std::string answer = "ok";
        command.run(driver, arguments, answer);
        if (!arguments.IsEmpty()) {
            throw std::invalid_argument(fmt::format("\"{}\" is left over", arguments.Rest()));
        }
        return answer;
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(fmt::format("{}; usage: {} {}", error.what(), command.name, command.arguments));
    }
}

} // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    Arguments words(line);
    // The first match wins, so a command named "a" would take the lines of "a b" if it came
    // earlier in the table.
    for (const Command& command : AllCommands()) {
        if (TryTakeName(command, words)) {
            return Run(command, driver, words);
        }
    }
    throw std::runtime_error("unknown command; --help lists them");
}

void RunScript(Driver& driver, std::istream& script, std::ostream& answers) {
    std::string text;
    // Skipped lines count too, so the number in an error is the one an editor shows.
    for (int number = 1; std::getline(script, text); ++number) {
        const std::string_view line = Strings::Trim(text);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        try {
            // The flush lets a program at the other end of a pipe read each answer before it sends
            // the next command.
            answers << RunCommand(driver, line) << std::endl;
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}

} // namespace Drive
