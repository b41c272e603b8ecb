#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A moment in UTC, counted in ticks of 100 ns since the start of year 1.
struct DateTime {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999; ///< The end of year 9999.

    int64_t ticks = 0;

    /// Reads "2026-01-31", optionally followed by "T23:59:59", a fraction, and "Z" or an offset such as "+01:00".
    static std::optional<DateTime> Parse(std::string_view text);

    /// "2026-01-31T23:59:59.1234567Z"
    std::string ToIsoText() const;

    /// "2026-01-31"
    std::string ToDateText() const { return ToIsoText().substr(0, 10); }

    /// "2026-01-31 23:59:59"
    std::string ToPlainText() const { return ToIsoText().substr(0, 19).replace(10, 1, " "); }

    /// Stays within years 1 to 9999.
    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }

    /// Negative when the other moment is the later one.
    double SecondsSince(DateTime earlier) const;

    constexpr auto operator<=>(const DateTime&) const = default;
};

} // namespace Engine
