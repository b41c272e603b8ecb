#pragma once

#include "Tools/Drive/Autoplay/PortLesson.h"
#include "Tools/Drive/Autoplay/Quartermaster.h"

#include <string>

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

/// A player in port: follows the lessons' hand, does what the quests ask for here, and sets sail in the first ship.
/// Any other ship on show would be taken out for the boarding lesson, which waits until the lesson is there to take.
class PortCaptain {
public:
    explicit PortCaptain(Driver& driver) : _driver(&driver), _lesson(driver), _quartermaster(driver) {}

    /// For each arrival in port.
    void Arrive();

    const Quartermaster& GetQuartermaster() const { return _quartermaster; }

    /// Acts once; the caller lets time pass. Says what it is about.
    std::string Act();

private:
    Driver* _driver;
    PortLesson _lesson;
    Quartermaster _quartermaster;
    double _arrivalTime = 0.0;
    bool _hasTriedMounting = false; ///< On this visit.
};

} // namespace Drive::Autoplay
