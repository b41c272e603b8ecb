#pragma once

#include <optional>
#include <string>

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

/// Sails the strongest ship of the fleet, as a player does who owns a bigger one than the ship on show: the guns of the
/// ship it leaves go to the dock first, for the gun deck to mount on the new one.
class Commodore {
public:
    explicit Commodore(Driver& driver) : _driver(&driver) {}

    /// For each arrival in port.
    void Arrive() { _moves = 0; }

    /// Takes one gun off, or shows the next ship on the way to the strongest; nothing once that is on show.
    std::optional<std::string> Act();

private:
    Driver* _driver;
    int _moves = 0; ///< On this visit.
};

} // namespace Drive::Autoplay
