#pragma once

#include "Tools/Drive/Autoplay/PortLesson.h"

#include <string>

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

/// A player in port: follows the lessons' hand, and then sets sail.
class PortCaptain {
public:
    explicit PortCaptain(Driver& driver) : _driver(&driver), _lesson(driver) {}

    /// For each arrival in port.
    void Arrive();

    /// Acts once; the caller lets time pass. Says what it is about.
    std::string Act();

private:
    Driver* _driver;
    PortLesson _lesson;
    double _arrivalTime = 0.0;
};

} // namespace Drive::Autoplay
