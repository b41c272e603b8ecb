/*
 * Keeps the last time at sea as ISO text and the playtime as a running total, each saved as it
 * changes.
 */
#include "Scripts/Saves/TimeSave.h"

#include "Engine/Scene/Time.h"
#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

#include <limits>

namespace Corvane::Saves {

using namespace Engine;

void TimeSave::DeclareFields(RecordFields& fields) {
    fields("lastGameplayTime", _lastGameplayTime)("totalPlaytimeSeconds", _totalPlaytimeSeconds);
}

DateTime TimeSave::LastGameplay() const {
    // Text that does not parse also gives the present, so the time away comes out as about 0.
    return DateTime::Parse(_lastGameplayTime).value_or(Time::UtcNow());
}

void TimeSave::SetLastGameplay() {
    _lastGameplayTime = Time::UtcNow().ToIsoText();
    SerializationExtensions::Save(*this);
}

void TimeSave::AddPlaytime(int64_t seconds) {
    if (seconds > 0) {
        // Caps the total before adding, so that the sum cannot overflow. If the maximum were 100,
        // adding 5 to 98 would give min(98, 95) + 5 = 100.
        _totalPlaytimeSeconds =
            std::min(_totalPlaytimeSeconds, std::numeric_limits<int64_t>::max() - seconds) + seconds;
        SerializationExtensions::Save(*this);
    }
}

} // namespace Corvane::Saves
