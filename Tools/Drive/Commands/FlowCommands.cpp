/*
 * Lets a script pass time, wait for a condition, open a scene or start again. The waits share one
 * builder and differ only in the test they hand it; the other commands pass their arguments
 * straight to the driver.
 */
#include "Tools/Drive/Command.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Widgets.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr double DefaultPatience = 30.0; ///< Seconds.

// The test is a plain function pointer, so a lambda given here can capture nothing; what to look
// for reaches it as its argument. "until visible Shop 5" tests "Shop" for up to 5 seconds, and
// without the 5 the default patience holds. Running out of time throws, which fails the command.
Command UntilCommand(std::string_view name, std::string_view purpose, bool (*holds)(std::string_view)) {
    return {name, "NAME [SECONDS]", purpose, [holds](Driver& driver, Arguments& arguments, std::string&) {
                const std::string subject = arguments.Word();
                const double seconds = arguments.SecondsOr(DefaultPatience);
                if (!driver.RunUntil([&] { return holds(subject); }, seconds)) {
                    throw std::runtime_error(fmt::format("still not so after {} s, in the scene \"{}\"", seconds,
                                                         SceneManager::ActiveSceneName()));
                }
            }};
}

void WaitSeconds(Driver& driver, Arguments& arguments, std::string&) {
    driver.Wait(arguments.Seconds());
}

void Load(Driver& driver, Arguments& arguments, std::string&) {
    driver.Load(arguments.Word());
}

void Restart(Driver& driver, Arguments&, std::string&) {
    driver.Restart();
}

} // namespace

// "until hidden" is the bare opposite of "until visible", so it is met at once by a widget that
// has yet to show.
std::vector<Command> FlowCommands() {
    return {
        {"wait", "SECONDS", "Let unscaled time pass", WaitSeconds},
        UntilCommand("until scene", "Wait, by default at most 30 s, for a scene",
                     [](std::string_view name) { return SceneManager::ActiveSceneName() == name; }),
        UntilCommand("until visible", "... for a widget, or anything inside it, to show", Widgets::IsVisible),
        UntilCommand("until hidden", "... for it to be gone",
                     [](std::string_view name) { return !Widgets::IsVisible(name); }),
        UntilCommand("until tappable", "... for it to show and be uncovered",
                     [](std::string_view name) { return Widgets::TapPoint(name).has_value(); }),
        {"load", "SCENE", "Open a scene of the game or of the tools", Load},
        {"restart", "", "Quit, and start again on the same data", Restart},
    };
}

} // namespace Drive
