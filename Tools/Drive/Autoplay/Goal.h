#pragma once

namespace Drive::Autoplay {

/// How far a scripted player is to take the game: out to the first sea after the lessons, through a sea's gate, or to
/// the end of the last sea's questline.
enum class Goal { Tutorial, Map_2, Map_3, End };

/// Whether the running game has got that far. The end is the last sea's questline done and its gate read: it says that
/// the sea beyond is coming soon.
bool IsReached(Goal goal);

/// Whether the last sea's questline is done, and nothing is left but to read its gate.
bool IsCampaignEnded();

} // namespace Drive::Autoplay
