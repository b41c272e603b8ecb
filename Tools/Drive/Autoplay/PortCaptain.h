#pragma once

#include "Tools/Drive/Autoplay/Armourer.h"
#include "Tools/Drive/Autoplay/Commodore.h"
#include "Tools/Drive/Autoplay/GunDeck.h"
#include "Tools/Drive/Autoplay/PortLesson.h"
#include "Tools/Drive/Autoplay/Quartermaster.h"

#include <optional>
#include <string>

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

/// A player in port: follows the lessons' hand, does what the quests ask for here, takes a new ship out on the
/// boarding lesson when its Go button offers that, and otherwise sets sail in the strongest ship of its own.
class PortCaptain {
public:
    explicit PortCaptain(Driver& driver)
        : _driver(&driver),
          _lesson(driver),
          _quartermaster(driver),
          _gunDeck(driver),
          _armourer(driver),
          _commodore(driver) {}

    /// For each arrival in port.
    void Arrive();

    const Quartermaster& GetQuartermaster() const { return _quartermaster; }
    const Armourer& GetArmourer() const { return _armourer; }
    /// Whether the ships that the quest asks for were too strong at sea, so that better guns are to be bought.
    void SetOutgunned(bool isOutgunned) { _quartermaster.SetOutgunned(isOutgunned); }

    /// Acts once; the caller lets time pass. Says what it is about.
    std::string Act();

private:
    /// Takes a gun for crews from the dock and mounts it on the starboard side, when ships are to be boarded and none
    /// is mounted.
    std::optional<std::string> MountGunForCrews();

    Driver* _driver;
    PortLesson _lesson;
    Quartermaster _quartermaster;
    GunDeck _gunDeck;
    Armourer _armourer;
    Commodore _commodore;
    double _arrivalTime = 0.0;
    bool _hasTriedMounting = false;      ///< On this visit.
    bool _hasMountedGunForCrews = false; ///< On this visit.
};

} // namespace Drive::Autoplay
