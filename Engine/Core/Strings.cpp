/*
 * Trims, splits and replaces text, and parses numbers and booleans without consulting a locale.
 * The number parsers share ParseNumber, and failure comes back as an empty optional rather than an
 * exception.
 */
#include "Engine/Core/Strings.h"

#include <charconv>
#include <cmath>

namespace Engine::Strings {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts no leading plus, so one is dropped. "+-5" keeps its plus and fails, where
    // stripping it would have read -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Requiring stop == end refuses "12px", and isfinite refuses the "inf" and "nan" that
    // from_chars reads for floating-point types.
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

// The result is a view into the caller's characters and must not outlive them.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    return first == std::string_view::npos ? text.substr(0, 0)
                                           : text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one piece, so empty text gives one empty string, and "a,,b" gives "a", "" and
    // "b".
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& character : lower) {
        if (character >= 'A' && character <= 'Z') {
            character += 'a' - 'A';
        }
    }
    return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty from is found at 0 every time and would loop forever, hence the test. The search
    // resumes behind each match and never enters inserted text: "a" to "aa" turns "aba" into
    // "aabaa".
    for (size_t found = text.find(from); !from.empty() && found != std::string_view::npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLowerAscii(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

} // namespace Engine::Strings
