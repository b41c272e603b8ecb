/*
 * Taps where the tutorial hand points, then confirms the gems offer if one shows. FollowHand waits
 * for a hand and throws without one, while TryFollowHand, which does the tapping for both, just
 * returns false.
 */
#include "Tools/Drive/Autoplay/PortLesson.h"

#include "Scripts/Hand/TutorialHand.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Widgets.h"

namespace Drive::Autoplay {

using namespace Engine;

namespace {

/// The hand glides to its place before it points.
constexpr double HandSettleSeconds = 0.6;
constexpr double LongestWaitForHand = 30.0;
constexpr double AfterTapSeconds = 0.5;

bool IsHandShown() {
    return Widgets::IsVisible("TutorialHand");
}

} // namespace

std::optional<Vector2> PortLesson::HandPoint() {
    const auto hand = FindInScene<Hand::TutorialHand>();
    return hand && IsHandShown() ? std::optional(hand->GetTransform().Position().XY()) : std::nullopt;
}

void PortLesson::FollowHand() {
    if (!_driver->RunUntil(IsHandShown, LongestWaitForHand)) {
        throw std::runtime_error("the pointing hand did not show");
    }
    if (!TryFollowHand()) {
        throw std::runtime_error("the pointing hand went away before it could be followed");
    }
}

bool PortLesson::TryFollowHand() {
    if (!IsHandShown()) {
        return false;
    }
    _driver->Wait(HandSettleSeconds);
    // Read only after the wait, or the tap could land on a point the hand was gliding past. The
    // hand may have gone meanwhile, so the point is tested again.
    const std::optional<Vector2> point = HandPoint();
    if (!point) {
        return false;
    }
    _driver->Touch().Tap(*point);
    _driver->Wait(AfterTapSeconds);
    // Looked for after the pause, so that the tap has had time to open it.
    if (Widgets::IsVisible("GemsExchangePopup")) {
        _driver->Touch().Tap("GemsExchangePopup/Confirm");
        _driver->Wait(AfterTapSeconds);
    }
    return true;
}

} // namespace Drive::Autoplay
