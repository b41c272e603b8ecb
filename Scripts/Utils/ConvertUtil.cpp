/*
 * Converts colours between packed integers, bytes and floats, and numbers into short display text.
 * Vector overloads go through Color, and packed integers through Color32, so the channel order is
 * fixed in just two places, Pack and ToColor32(int32_t).
 */
#include "Scripts/Utils/ConvertUtil.h"

#include "Engine/Core/Strings.h"

#include <fmt/format.h>

namespace Utils::ConvertUtil {

using namespace Engine;

namespace {

constexpr float Million = 1'000'000.0f;
constexpr float Thousand = 1'000.0f;

int32_t Pack(int red, int green, int blue, int alpha) {
    // Unsigned, because an alpha of 128 or more reaches the sign bit. The packed result is then
    // negative.
    const auto shifted = [](int channel, int bits) { return static_cast<uint32_t>(channel) << bits; };
    return static_cast<int32_t>(shifted(alpha, 24) + shifted(red, 16) + shifted(green, 8) + shifted(blue, 0));
}

double FloorTo(float value, float stepsPerUnit) {
    // Dividing as double gives the closest double to the decimal, so 12 / 10 prints as "1.2"
    // without a tail of float error.
    return static_cast<double>(std::floor(value * stepsPerUnit)) / stepsPerUnit;
}

} // namespace

int32_t ToInt(Color color) {
    // Rounds to the nearest byte, whereas ToColor32 truncates: 0.999 becomes 255 here and 254
    // there.
    const auto toByte = [](float channel) { return Math::RoundToInt(channel * 255.0f); };
    return Pack(toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
}

int32_t ToInt(Color32 color) {
    return Pack(color.r, color.g, color.b, color.a);
}

Color ToColor(int32_t packed) {
    return ToColor(ToColor32(packed));
}

Color ToColor(Color32 color) {
    const auto toChannel = [](uint8_t byte) { return static_cast<float>(byte) / 255.0f; };
    return {toChannel(color.r), toChannel(color.g), toChannel(color.b), toChannel(color.a)};
}

Color ToColor(Vector3 rgb) {
    return {rgb.x, rgb.y, rgb.z, 1.0f};
}

Color ToColor(Vector4 rgba) {
    return {rgba.x, rgba.y, rgba.z, rgba.w};
}

Color32 ToColor32(int32_t packed) {
    // The cast keeps the low eight bits, so the sign of a negative packed value does no harm.
    const auto byteAt = [packed](int bits) { return static_cast<uint8_t>(packed >> bits); };
    return {byteAt(16), byteAt(8), byteAt(0), byteAt(24)};
}

Color32 ToColor32(Color color) {
    const auto toByte = [](float channel) { return static_cast<uint8_t>(Math::TruncateToInt(channel * 255.0f)); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Color32 ToColor32(Vector3 rgb) {
    return ToColor32(ToColor(rgb));
}

Color32 ToColor32(Vector4 rgba) {
    return ToColor32(ToColor(rgba));
}

std::string ConvertFloat(float value) {
    // Largest unit first. 1250 becomes "1.2K", and 999999 stays in thousands as "999.9K".
    if (value >= Million) {
        return fmt::format("{}M", FloorTo(value / Million, 10.0f));
    }
    if (value >= Thousand) {
        return fmt::format("{}K", FloorTo(value / Thousand, 10.0f));
    }
    return fmt::format("{}", FloorTo(value, 100.0f));
}

std::string Format(std::string_view text) {
    return Strings::ReplaceAll(text, ",", ".");
}

std::string FormatDecimals(float value, int maxDecimals) {
    const double stepsPerUnit = std::pow(10.0, maxDecimals);
    const double rounded = std::round(value * stepsPerUnit) / stepsPerUnit;
    // For example, -0.004 at two decimals rounds to negative zero, which equals 0.0 and is
    // replaced.
    return fmt::format("{}", rounded == 0.0 ? 0.0 : rounded); // Never "-0".
}

} // namespace Utils::ConvertUtil
