#pragma once

#include "Engine/Core/Log.h"
#include "Tools/Drive/Autoplay/Captain.h"
#include "Tools/Drive/Autoplay/Goal.h"
#include "Tools/Drive/Autoplay/Milestones.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace Corvane {
class Hurtbox;
}

namespace Corvane::Interfaces {
class IDamageSource;
}

namespace Corvane::Units {
class UnitEntity;
}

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
    double LongestWait() const { return _milestones.LongestWait(); }
    double LongestWaitEnd() const { return _milestones.LongestWaitEnd(); }

private:
    /// Logs what it sets out to do, for --verbose.
    void Narrate();
    void HandleLogLine(Engine::Severity severity, std::string_view line);
    /// Listens to the hull we sail now, which changes with the scene.
    void WatchOurHull();
    void HandleDamage(const Corvane::Interfaces::IDamageSource& source, float damage);
    /// What hit us since the last line, and from how far.
    std::string DescribeDamage();
    void Check(double lastProgressTime) const;

    Driver* _driver;
    Captain _captain;
    Milestones _milestones;
    double _patience;
    std::string _firstError;
    std::string _gist;
    double _narratedAt = 0.0;

    /// Of one attacker and one kind of damage.
    struct Hits {
        int count = 0;
        float damage = 0.0f;
        float crew = 0.0f; ///< What the same hits cost the crew.
        float nearest = 0.0f;
        float farthest = 0.0f;
    };
    Engine::Ref<Corvane::Units::UnitEntity> _watched;
    std::vector<Engine::Ref<Corvane::Hurtbox>> _watchedHurtboxes;
    std::map<std::string, Hits> _hits;
};

} // namespace Drive::Autoplay
