/*
 * Changes the conditions round the game: whether it is in the background, what the calendar says,
 * and how a service behaves. Each command only hands its request to the driver or its clock.
 */
#include "Tools/Drive/Command.h"
#include "Tools/Drive/Driver.h"

namespace Drive {

using namespace Engine;

namespace {

void Background(Driver& driver, Arguments&, std::string&) {
    driver.SetInBackground(true);
}

void Foreground(Driver& driver, Arguments&, std::string&) {
    driver.SetInBackground(false);
}

// Hours become seconds for the clock: 1.5 gives 5400.
void SkipHours(Driver& driver, Arguments& arguments, std::string&) {
    constexpr double SecondsPerHour = 3600.0;
    driver.GetClock().SkipUtc(arguments.Number() * SecondsPerHour);
}

void SetService(Driver& driver, Arguments& arguments, std::string&) {
    // Read in a statement of its own, as C++ leaves open which argument of a call is evaluated
    // first.
    const auto service = arguments.Choice<Platform::Service>();
    driver.SetCondition(service, arguments.Choice<Platform::Condition>());
}

} // namespace

std::vector<Command> OutsideCommands() {
    // Static because a command's purpose is only a view of the text, which has to outlive this
    // call.
    static const std::string servicePurpose = fmt::format("Make one of {} {}", EnumNameList<Platform::Service>(),
                                                          "normal, slow, stalled, offline or failing");
    return {
        {"background", "", "Minimise the game", Background},
        {"foreground", "", "Bring it back", Foreground},
        {"skip-hours", "N", "Move the calendar, with no time passing in the game", SkipHours},
        {"service", "SERVICE CONDITION", servicePurpose, SetService},
    };
}

} // namespace Drive
