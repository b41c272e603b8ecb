#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

/// Watches the game for what a player would call getting on: a scene reached for the first time, a lesson learnt, a
/// quest done, a questline ended, a gate read that has nothing beyond it yet. Each is printed as one line that begins
/// with the game's time, such as "12:34 Map_1 reached". Quest progress, the lesson being taught, coins spent and a gun
/// or ship bought or upgraded count as progress, but print nothing. The longest stretch of the game's time without a
/// quest done or a purchase made is kept: a player who waits ten minutes for either is bored.
class Milestones {
public:
    Milestones(Driver& driver, std::ostream& out) : _driver(&driver), _out(&out) {}

    /// Prints what has been reached since the last look. Whether there was any progress at all.
    bool Look();

    int Count() const { return _count; }
    /// Seconds of the game's time, the longest yet between two quests done or purchases made, or since the first look.
    double LongestWait() const { return _longestWait; }
    /// When that stretch ended, in seconds of the game's time.
    double LongestWaitEnd() const { return _longestWaitEnd; }

    /// Minutes and seconds of the game's time, with hours in front when there are any.
    static std::string FormatTime(double seconds);

private:
    void Print(const std::string& what);
    void LookAtScene();
    void LookAtLessons();
    void LookAtQuests();
    void LookAtPurse();
    void LookAtPurchases();
    /// A quest done or a purchase made just now.
    void Step();

    Driver* _driver;
    std::ostream* _out;
    std::set<std::string> _reachedScenes;
    std::set<std::string> _learntLessons;
    std::map<std::string, int> _questIndexes; ///< By questline.
    std::set<std::string> _endedQuestlines;
    std::string _progress; ///< What was seen last of what counts as progress, so that a change is noticed.
    bool _isComingSoonRead = false;
    int _coins = 0;     ///< In the purse when last looked at.
    std::string _owned; ///< The same, of the guns and ships owned and their levels.
    int _count = 0;
    bool _hasProgressed = false;
    std::optional<double> _steppedAt; ///< The last quest done or purchase made, or the first look.
    double _longestWait = 0.0;
    double _longestWaitEnd = 0.0;
};

} // namespace Drive::Autoplay
