/*
 * Turns command words into touches on the driver, and offers them in one table of name, arguments,
 * help and handler. A handler reads its arguments in the order they were typed and passes them to
 * the driver's Fingers; the two players get the whole driver instead and fill in the answer once
 * they have finished. Bad input and failed touches leave as exceptions.
 */
#include "Tools/Drive/Autoplay/Autoplay.h"
#include "Tools/Drive/Command.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Monkey.h"

#include <iostream>

namespace Drive {

using namespace Engine;

namespace {

void Tap(Driver& driver, Arguments& arguments, std::string&) {
    // The word count alone decides: "tap 540 960" touches a pixel, while any other count is taken
    // as a name.
    if (arguments.WordCount() == 2) {
        driver.Touch().Tap(arguments.Point());
    } else {
        driver.Touch().Tap(arguments.Word());
    }
}

void Drag(Driver& driver, Arguments& arguments, std::string&) {
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated: with both reads in one call the ends could be swapped.
    const Vector2 from = arguments.Point();
    driver.Touch().Drag(from, arguments.Point());
}

void Stick(Driver& driver, Arguments& arguments, std::string&) {
    const Vector2 deflection = arguments.Point();
    // Each axis is checked by itself, so "1 1" passes. A refusal comes before any touch and leaves
    // a held joystick where it was.
    if (std::abs(deflection.x) > 1.0f || std::abs(deflection.y) > 1.0f) {
        throw std::invalid_argument("both numbers must lie in -1..1");
    }
    driver.Touch().Stick(deflection);
}

void Release(Driver& driver, Arguments&, std::string&) {
    driver.Touch().Release();
}

void Type(Driver& driver, Arguments& arguments, std::string&) {
    driver.Touch().Type(arguments.Rest());
}

void PlayAtRandom(Driver& driver, Arguments& arguments, std::string& answer) {
    // What a failing store leaves unsaved says so at its next save, up to the quit: the monkey goes on excusing it.
    const auto monkey = std::make_shared<Monkey>(driver);
    // Handed over before Play, so that it lives on to the end of the run even if Play throws.
    driver.KeepForThisRun(monkey);
    monkey->Play(arguments.Seconds());
    answer = fmt::format("{} actions", monkey->ActionCount());
}

/// Four hours of the game's time is more than any goal needs.
constexpr double LongestAutoplay = 4 * 3600.0;

void PlayByScript(Driver& driver, Arguments& arguments, std::string& answer) {
    // The goal has to be read first, as the optional seconds follow it.
    const auto goal = arguments.Choice<Autoplay::Goal>();
    Autoplay::Autoplay player(driver, std::cout);
    player.Play(goal, arguments.SecondsOr(LongestAutoplay));
    answer =
        fmt::format("{} reached after {} milestones; the longest wait for a quest or a purchase was {}, up to {}",
                    EnumName(goal), player.MilestoneCount(), Autoplay::Milestones::FormatTime(player.LongestWait()),
                    Autoplay::Milestones::FormatTime(player.LongestWaitEnd()));
}

} // namespace

std::vector<Command> TouchCommands() {
    return {
        {"tap", "NAME | X Y", "Touch a widget or a point", Tap},
        {"drag", "X1 Y1 X2 Y2", "Swipe from one point to another", Drag},
        {"stick", "X Y", "Hold the joystick: x right, y up, -1..1", Stick},
        {"release", "", "Let go of the joystick", Release},
        {"type", "TEXT", "Write into the field being edited", Type},
        {"monkey", "SECONDS", "Play at random, and fail on an error or a soft-lock", PlayAtRandom},
        {"autoplay", "GOAL [SECONDS]",
         "Play by the rules towards tutorial, Map_2, Map_3 or end, with a line per milestone; fail on an error, "
         "when stuck, or after SECONDS (4 h)",
         PlayByScript},
    };
}

} // namespace Drive
