#pragma once

#include "Engine/Core/Vector2.h"

#include <optional>

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

/// A new player in port, who taps wherever the pointing hand points, and says yes to an offer of coins for gems.
class PortLesson {
public:
    explicit PortLesson(Driver& driver) : _driver(&driver) {}

    /// Where the hand points, once it has come to rest; none while no hand is shown.
    static std::optional<Engine::Vector2> HandPoint();

    /// Waits for the hand, taps where it points and lets half a second pass. Throws when no hand shows.
    void FollowHand();

    /// Taps where the hand points, if it shows now, and answers the offer that may follow. Whether it tapped.
    bool TryFollowHand();

private:
    Driver* _driver;
};

} // namespace Drive::Autoplay
