#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A colour as a paint program shows it (sRGB), each channel in 0..1, alpha not premultiplied.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>(rgb >> 16 & 0xFF) / 255.0f, static_cast<float>(rgb >> 8 & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }

    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    /// "RRGGBB", as colour tags take it after their "#".
    std::string ToHexRgb() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Lighter above 1, darker below; alpha is kept.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return {Math::LerpUnclamped(from.r, to.r, t), Math::LerpUnclamped(from.g, to.g, t),
                Math::LerpUnclamped(from.b, to.b, t), Math::LerpUnclamped(from.a, to.a, t)};
    }
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 0.92156863f, 0.015686275f, 1};

/// A colour in four bytes, as vertices and pictures store it.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    /// Clamps and rounds each channel.
    static constexpr Color32 From(Color color) {
        const auto toByte = [](float channel) {
            return static_cast<uint8_t>(channel > 0.0f ? Math::Clamp01(channel) * 255.0f + 0.5f : 0.0f);
        };
        return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    }

    constexpr bool operator==(const Color32&) const = default;
};

} // namespace Engine
