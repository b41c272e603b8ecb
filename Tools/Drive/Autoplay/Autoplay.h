#pragma once

#include "Engine/Core/Log.h"
#include "Tools/Drive/Autoplay/Captain.h"
#include "Tools/Drive/Autoplay/Goal.h"
#include "Tools/Drive/Autoplay/Milestones.h"

#include <ostream>
#include <string>

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

/// Plays the game by touch towards a goal, as a player would who reads everything on the screen and more, and prints a
/// line for each milestone on the way. It takes no gifts and moves nothing by hand: whatever it achieves, the game
/// gave.
class Autoplay final : public Engine::Object {
public:
    /// Seconds of the game's time without a milestone or a quest's progress after which it gives up: a player is never
    /// to go ten minutes without a quest done or a purchase made.
    static constexpr double DefaultPatience = 600.0;

    Autoplay(Driver& driver, std::ostream& out, double patience = DefaultPatience);

    /// Throws when the game logs an error, when progress stops, or when the time is up before the goal is reached.
    void Play(Goal goal, double seconds);

    int MilestoneCount() const { return _milestones.Count(); }

private:
    /// Logs what it sets out to do, for --verbose.
    void Narrate();
    void HandleLogLine(Engine::Severity severity, std::string_view line);
    void Check(double lastProgressTime) const;

    Driver* _driver;
    Captain _captain;
    Milestones _milestones;
    double _patience;
    std::string _firstError;
    std::string _gist;
    double _narratedAt = 0.0;
};

} // namespace Drive::Autoplay
