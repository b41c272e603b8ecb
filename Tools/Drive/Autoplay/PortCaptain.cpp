#include "Tools/Drive/Autoplay/PortCaptain.h"

#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Widgets.h"

namespace Drive::Autoplay {

namespace {

/// A lesson begins a moment after the port has opened.
constexpr double LookAroundSeconds = 3.0;

} // namespace

void PortCaptain::Arrive() {
    _arrivalTime = _driver->GetClock().Elapsed();
}

std::string PortCaptain::Act() {
    _driver->Touch().Release(); // A finger still on the stick from sea holds up the lessons.
    if (_driver->GetClock().Elapsed() - _arrivalTime < LookAroundSeconds) {
        return "looking around the port";
    }
    if (_lesson.TryFollowHand()) {
        return "following the pointing hand in port";
    }
    if (Widgets::TapPoint("Go")) {
        _driver->Touch().Tap("Go");
        return "setting sail";
    }
    return "waiting for the port's Go button";
}

} // namespace Drive::Autoplay
