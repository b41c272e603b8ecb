#pragma once

#include "Tools/Drive/Autoplay/BoardingLesson.h"
#include "Tools/Drive/Autoplay/FirstVoyage.h"
#include "Tools/Drive/Autoplay/PortCaptain.h"
#include "Tools/Drive/Autoplay/SeaCaptain.h"

#include <string>

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

/// The scripted player's mind. It reads the game's state as a player reads the screen, and acts only by touch: it
/// answers what asks for an answer, claims the rewards of quests, and hands the rest to whoever knows the scene.
class Captain {
public:
    explicit Captain(Driver& driver)

        : _driver(&driver),
          _voyage(driver),
          _boardingLesson(driver),
          _port(driver),
          _sea(driver, _port.GetQuartermaster(), _port.GetArmourer()) {}

    /// Acts once and lets a moment pass.
    void Act();

    /// What it was about at its last act, for when it gets nowhere.
    const std::string& Intent() const { return _intent; }

private:
    std::string Decide();
    bool TryClaimQuest();

    Driver* _driver;
    FirstVoyage _voyage;
    BoardingLesson _boardingLesson;
    PortCaptain _port;
    SeaCaptain _sea;
    std::string _intent;
    std::string _scene; ///< Of the last act.
};

} // namespace Drive::Autoplay
