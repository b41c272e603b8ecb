#include "Engine/Render/Backend/FrameBudget.h"

namespace Engine {

namespace {

// Seconds. They are so far apart that switching does not itself carry a frame from one to the other.
constexpr float SlowFrame = 1.0f / 29.0f;
constexpr float QuickFrame = 1.0f / 55.0f;

constexpr float SecondsToGiveUp = 1.0f;
constexpr float SecondsToResume = 5.0f;

} // namespace

void FrameBudget::NoteFrame(float seconds) {
    // One long stall, such as a scene's loading, weighs no more than a slow frame.
    const float weight = std::min(seconds, SlowFrame);
    const bool isContrary = _affordsAntiAliasing ? seconds > SlowFrame : seconds < QuickFrame;
    _contrarySeconds = std::max(_contrarySeconds + (isContrary ? weight : -weight), 0.0f);
    if (_contrarySeconds > (_affordsAntiAliasing ? SecondsToGiveUp : SecondsToResume)) {
        _affordsAntiAliasing = !_affordsAntiAliasing;
        _contrarySeconds = 0.0f;
    }
}

} // namespace Engine
