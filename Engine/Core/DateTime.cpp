/*
 * Converts between ISO text and ticks, and does arithmetic on moments. Parse reads the date, then
 * hands the rest of the text to ReadTimeOfDay, which moves one cursor over the clock time, the
 * fraction and the zone in that order. Text and arithmetic go through std::chrono or plain ticks,
 * with UnixEpochTicks shifting between year 1 and 1970. Ticks pass through InRange on the way in
 * and out, so a stored value beyond the range acts as the nearest limit.
 */
#include "Engine/Core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace Engine {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, DateTime::TicksPerSecond>>;

/// Stored ticks come from outside and may be anything.
int64_t InRange(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks);
}

/// Reads ".1234567" if it is there; digits beyond the seventh are dropped.
Ticks ReadFraction(const char*& cursor) {
    int64_t ticks = 0;
    if (*cursor == '.') {
        int64_t worth = DateTime::TicksPerSecond;
        for (++cursor; *cursor >= '0' && *cursor <= '9'; ++cursor) {
            // The first digit is worth 1,000,000 ticks, so ".5" gives 5,000,000. After seven
            // digits the worth is 0, and further digits are passed over without effect.
            worth /= 10;
            ticks += (*cursor - '0') * worth;
        }
    }
    return Ticks(ticks);
}

/// How far the zone at the end of a text is ahead of UTC.
std::optional<std::chrono::minutes> ReadZone(std::string_view zone) {
    if (zone.empty() || zone == "Z") {
        return std::chrono::minutes(0);
    }
    int hours = 0;
    int minutes = 0;
    const bool hasSign = zone[0] == '+' || zone[0] == '-';
    if (!hasSign || zone.size() != 6 || std::sscanf(zone.data() + 1, "%2d:%2d", &hours, &minutes) != 2) {
        return std::nullopt;
    }
    return std::chrono::minutes((zone[0] == '-' ? -1 : 1) * (hours * 60 + minutes));
}

/// Reads what follows the date, as time since midnight UTC.
std::optional<Ticks> ReadTimeOfDay(const char* cursor) {
    if (*cursor == '\0') {
        return Ticks(0);
    }
    unsigned hour = 0;
    unsigned minute = 0;
    unsigned second = 0;
    int length = 0;
    // The separator is matched but not counted, and neither is %n, so a full match returns 3.
    if (std::sscanf(cursor, "%*1[T ]%2u:%2u:%2u%n", &hour, &minute, &second, &length) != 3 || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    cursor += length;
    // ReadFraction moves the cursor past the fraction, so this must come before the zone is read.
    const Ticks time = std::chrono::seconds((hour * 60 + minute) * 60 + second) + ReadFraction(cursor);
    const auto zone = ReadZone(cursor);
    // May be negative or exceed a day: "T00:30:00+01:00" gives minus 30 minutes, which Parse turns
    // into 23:30 on the day before.
    return zone ? std::optional(time - *zone) : std::nullopt;
}

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // sscanf needs a terminating null, which a string_view does not promise.
    const std::string terminated(text);
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    int length = 0;
    if (std::sscanf(terminated.c_str(), "%4d-%2u-%2u%n", &year, &month, &day, &length) != 3) {
        return std::nullopt;
    }
    const auto date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
    const auto time = ReadTimeOfDay(terminated.c_str() + length);
    if (year < 1 || !date.ok() || !time) {
        return std::nullopt;
    }
    return DateTime{InRange(UnixEpochTicks + (std::chrono::sys_days(date).time_since_epoch() + *time).count())};
}

std::string DateTime::ToIsoText() const {
    const std::chrono::sys_time<Ticks> moment(Ticks(InRange(ticks) - UnixEpochTicks));
    // Rounds down rather than towards zero, so moments before 1970 keep a time of day that is not
    // negative: one tick before 1970 falls on 1969-12-31.
    const auto midnight = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss time(moment - midnight);
    // ToDateText and ToPlainText cut this text at fixed positions, so the padded widths must stay.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr auto limit = static_cast<double>(MaxTicks);
    // Limited before rounding, because llround has no defined result for a double outside its
    // range. The sum below is then at most about twice MaxTicks, which still fits in 64 bits.
    const double added = std::isnan(seconds) ? 0.0 : std::clamp(seconds * TicksPerSecond, -limit, limit);
    return {InRange(InRange(ticks) + std::llround(added))};
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Subtracts as integers first: a double cannot hold every tick count of this size, but it
    // holds small differences exactly.
    return static_cast<double>(InRange(ticks) - InRange(earlier.ticks)) / TicksPerSecond;
}

} // namespace Engine
