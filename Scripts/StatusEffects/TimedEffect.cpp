/*
 * Counts a duration down by frame time and marks its end, while the undoing waits for Remove.
 */
#include "Scripts/StatusEffects/TimedEffect.h"

#include "Engine/Scene/Random.h"
#include "Engine/Scene/Time.h"

namespace Corvane::StatusEffects {

using namespace Engine;

TimedEffect::TimedEffect(float duration, std::string saveGuid)
    : _originalDuration(duration),
      _remaining(duration),
      _saveGuid(saveGuid.empty() ? Random::NewGuid() : std::move(saveGuid)) {}

void TimedEffect::Tick() {
    if (!_isExpired) {
        // With 0.01 seconds left and a frame of 0.016, the clamp gives exactly 0 and the effect
        // expires on this tick.
        _remaining = std::max(_remaining - Time::DeltaTime(), 0.0f);
        _isExpired = _remaining <= 0.0f;
    }
}

void TimedEffect::Remove() {
    Undo();
    _isExpired = true;
}

} // namespace Corvane::StatusEffects
