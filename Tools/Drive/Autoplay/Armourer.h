#pragma once

#include <optional>
#include <string>

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

/// Levels the guns on the ship before a boss, as a player does who knows that the fight ahead is the sea's hardest:
/// the coins in the purse go on the next level of the weakest gun, one level at a time, until none can be paid for.
/// A gun for crews is left as it is; it is not fired at hulls.
class Armourer {
public:
    explicit Armourer(Driver& driver) : _driver(&driver) {}

    /// For each arrival in port.
    void Arrive();

    /// Taps once towards the next level, and says what for; nothing when there is nothing more to do on this visit.
    std::optional<std::string> Act();

    /// Whether a gun's card is open for its next level: the levelling goes on before anything else is done in port.
    bool IsAtWork() const { return !_selected.empty(); }

    /// Whether the quest on the panel asks for a boss.
    static bool IsBossAhead();

    /// Whether a gun was levelled on this visit, or the last one.
    bool HasLevelled() const { return _hasLevelled; }
    /// What the cheapest next level of a gun on the ship cost when last looked at in port; nothing once every gun is at
    /// its top.
    std::optional<int> NextLevelPrice() const { return _nextLevelPrice; }

private:
    std::optional<std::string> PutBack();

    Driver* _driver;
    int _taps = 0;         ///< On this visit.
    std::string _selected; ///< The spot whose card is open, if any.
    bool _hasLevelled = false;
    std::optional<int> _nextLevelPrice;
};

} // namespace Drive::Autoplay
