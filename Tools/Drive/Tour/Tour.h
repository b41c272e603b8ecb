#pragma once

#include <filesystem>

namespace Drive {

class Driver;

/// Sails through the whole game with a camera: the lessons, the port and its screens, every structure, zone and
/// dialog of each of the three seas, the gallery's ships and cannons, and the start of a game that is too old. Each
/// picture is written to the folder, under a name that says what it shows. The player is moved by hand and cannot be
/// hurt, so this is for looking at the game, not for playing it. Answers how many pictures it took.
int TakeTour(Driver& driver, const std::filesystem::path& folder);

} // namespace Drive
