#pragma once

#include "Tools/Drive/Autoplay/Helm.h"

#include <string>

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

/// A player at sea. Works the quest on the panel where it has a place at sea, sinks what it can beat from broadside,
/// sails over the loot, and comes home to the jetty to sell, to mend, or to do what is done in port.
class SeaCaptain {
public:
    explicit SeaCaptain(Driver& driver) : _driver(&driver), _helm(driver) {}

    /// Acts once; the caller lets time pass. Says what it is about.
    std::string Act();

private:
    bool ShouldGoHome() const;
    std::string GoHome();
    std::string Fight();

    Driver* _driver;
    Helm _helm;
    bool _isLeavingBerth = false;
};

} // namespace Drive::Autoplay
