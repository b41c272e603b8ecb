/*
 * Converts between colours and their hexadecimal text.
 */
#include "Engine/Core/Color.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Stops at the first character that is not a hex digit, so all of them must be read to the
    // end.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // With alpha, the last byte is split off: "#11223380" gives 0x112233 and 128 / 255.
    return hasAlpha ? Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255.0f) : Hex(bits);
}

std::string Color::ToHexRgb() const {
    const Color32 bytes = Color32::From(*this);
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

} // namespace Engine
