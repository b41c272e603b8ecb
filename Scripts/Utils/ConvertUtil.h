#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector3.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Utils::ConvertUtil {

// A packed colour is 0xAARRGGBB. Channels outside 0..1 are not clamped.
int32_t ToInt(Engine::Color color);
int32_t ToInt(Engine::Color32 color);

Engine::Color ToColor(int32_t packed);
Engine::Color ToColor(Engine::Color32 color);
Engine::Color ToColor(Engine::Vector3 rgb);
Engine::Color ToColor(Engine::Vector4 rgba);

Engine::Color32 ToColor32(int32_t packed);
Engine::Color32 ToColor32(Engine::Color color);
Engine::Color32 ToColor32(Engine::Vector3 rgb);
Engine::Color32 ToColor32(Engine::Vector4 rgba);

/// The short form of prices and counters, rounded down: "12.34", "1.2K", "2.5M".
std::string ConvertFloat(float value);

/// Turns decimal commas into points.
std::string Format(std::string_view text);

/// Rounded to at most this many decimals, halves away from zero, without trailing zeros: "12.5", "115".
std::string FormatDecimals(float value, int maxDecimals);

} // namespace Utils::ConvertUtil
