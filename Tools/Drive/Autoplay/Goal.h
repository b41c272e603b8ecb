#pragma once

namespace Drive::Autoplay {

/// How far a scripted player is to take the game: out to the first sea after the lessons, through a sea's gate, or to
/// the end of the last sea's questline.
enum class Goal { Tutorial, Map_2, Map_3, End };

/// Whether the running game has got that far.
bool IsReached(Goal goal);

} // namespace Drive::Autoplay
