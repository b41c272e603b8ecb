#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/TypeKey.h"

#include <optional>
#include <string>
#include <string_view>

namespace LoggerExtensions {

/// "[tag] body". The header colour is for viewers that can show one; it does not change the text.
inline std::string LogFormat(std::string_view body, std::string_view tag,
                             std::optional<Engine::Color> /*headerColor*/ = std::nullopt) {
    return std::string("[").append(tag).append("] ").append(body);
}

/// The same, tagged with the name of the object's class.
template <class Context>
    requires(!std::is_convertible_v<const Context&, std::string_view>)
std::string LogFormat(std::string_view body, const Context&, std::optional<Engine::Color> headerColor = std::nullopt) {
    return LogFormat(body, Engine::TypeKeyOf<Context>->ShortName(), headerColor);
}

} // namespace LoggerExtensions
