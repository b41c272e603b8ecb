/*
 * Declares the game's command-line options on a CLI11 program and binds each to a field of
 * GameOptions, so that parsing writes straight into the caller's struct. The window size passes
 * through ParseWindowSize first, which turns unusable text into CLI11's own validation error.
 */
#pragma once

#include "Content/Game/GameOptions.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/Version.h"
#include "Engine/Input/Window.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace App {

/// Reads "540x960".
inline Engine::Vector2Int ParseWindowSize(const std::string& text) {
    constexpr Engine::Vector2Int Smallest = Engine::Window::SmallestSize;
    constexpr int LongestSide = 8192;
    const std::vector<std::string> sides = Engine::Strings::Split(text, 'x');
    // A side that is not a number counts as 0, so bad text and small sizes meet the same test
    // below.
    const int width = Engine::Strings::ParseInt(sides.front()).value_or(0);
    const int height = Engine::Strings::ParseInt(sides.back()).value_or(0);
    // The count matters because front and back ignore what lies between: "540x960x2" would pass
    // for 540 by 2, and a lone "800" for 800 by 800.
    if (sides.size() != 2 || width < Smallest.x || height < Smallest.y || std::max(width, height) > LongestSide) {
        throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT from {0}x{1} to {2}x{2}, found \"{3}\"",
                                                         Smallest.x, Smallest.y, LongestSide, text));
    }
    return {width, height};
}

/// The options that the game and its driver share.
inline void AddGameOptions(CLI::App& program, Content::GameOptions& options, const std::string& defaultDataFolder) {
    // Runs during the parse and not here, so the options must outlive the program's parsing.
    const auto setSize = [&options](const std::string& text) { options.windowSize = ParseWindowSize(text); };
    // The name is read at this point, so the program must already have it.
    program.set_version_flag("--version", fmt::format("{} {}", program.get_name(), Engine::ProgramVersion()));
    // The default folder only appears in the help text; dataFolder stays as it was when the option
    // is absent.
    program
        .add_option("--data-dir", options.platform.dataFolder, "Where saves are kept; default: " + defaultDataFolder)
        ->type_name("FOLDER");
    program.add_option("--cloud-dir", options.platform.cloudFolder, "The local cloud; default: beside the saves")
        ->type_name("FOLDER");
    program.add_option("--account", options.platform.account, "Who is signed in to the games service, or \"none\"")
        ->type_name("NAME");
    program.add_option_function<std::string>("--size", setSize, "The window in pixels; default: 540x960")
        ->type_name("WxH");
}

} // namespace App
