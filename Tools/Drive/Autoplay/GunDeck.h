#pragma once

#include <optional>
#include <string>

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

/// Keeps the best guns that lie in the dock on the ship, as a player does who has bought or won better ones: a gun
/// for crews stays where it is, for boarding, and every other spot takes the strongest gun to hand. A spot is cleared
/// to the dock first, and the better gun mounted on the next act.
class GunDeck {
public:
    explicit GunDeck(Driver& driver) : _driver(&driver) {}

    /// For each arrival in port.
    void Arrive() { _moves = 0; }

    /// Moves one gun, and says which; nothing when the ship carries the best it can.
    std::optional<std::string> Act();

private:
    Driver* _driver;
    int _moves = 0; ///< On this visit.
};

} // namespace Drive::Autoplay
