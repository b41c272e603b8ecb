#pragma once

#include "Engine/Core/TypeKey.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// An `enum class`. Its names are read from the compiler, for the values -1 to 46.
template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

namespace Detail {

inline constexpr int FirstEnumValue = -1;
inline constexpr int EnumValueSpan = 48;

template <auto Value>
constexpr std::string_view EnumeratorName() {
    const std::string_view text = TemplateArgumentIn(__PRETTY_FUNCTION__);
    const bool isBareNumber =
        text.rfind(')') != std::string_view::npos && text.find(':', text.rfind(')')) == std::string_view::npos;
    return isBareNumber ? std::string_view() : text.substr(text.rfind(':') + 1);
}

template <class E>
inline constexpr auto EnumNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{EnumeratorName<static_cast<E>(Index + FirstEnumValue)>()...};
}(std::make_integer_sequence<int, EnumValueSpan>());

} // namespace Detail

template <ScopedEnum E>
inline constexpr size_t EnumCount = [] {
    size_t count = 0;
    for (const std::string_view name : Detail::EnumNames<E>) {
        count += name.empty() ? 0 : 1;
    }
    return count;
}();

/// Every named value, in ascending order.
template <ScopedEnum E>
inline constexpr auto EnumValues = [] {
    std::array<E, EnumCount<E>> values{};
    size_t count = 0;
    for (int index = 0; index < Detail::EnumValueSpan; ++index) {
        if (!Detail::EnumNames<E>[index].empty()) {
            values[count++] = static_cast<E>(index + Detail::FirstEnumValue);
        }
    }
    return values;
}();

/// Empty for a number that has no name.
template <ScopedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<size_t>(static_cast<long long>(value) - Detail::FirstEnumValue);
    return index < Detail::EnumValueSpan ? Detail::EnumNames<E>[index] : std::string_view();
}

/// The name, or the number where there is none.
template <ScopedEnum E>
std::string ToString(E value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

/// The value with exactly this name.
template <ScopedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const E value : EnumValues<E>) {
        if (EnumName(value) == name) {
            return value;
        }
    }
    return std::nullopt;
}

/// "A, B, C", for messages that say what would have been accepted.
template <ScopedEnum E>
std::string EnumNameList() {
    std::string list;
    for (const E value : EnumValues<E>) {
        list.append(list.empty() ? "" : ", ").append(EnumName(value));
    }
    return list;
}

/// A value of any enum together with its type: several enums share the same numbers.
class EnumKey {
public:
    constexpr EnumKey() = default;

    template <ScopedEnum E>
    constexpr EnumKey(E value) : _type(TypeKeyOf<E>), _number(static_cast<int>(value)), _name(EnumName(value)) {}

    /// Nothing when the key belongs to another enum.
    template <ScopedEnum E>
    constexpr std::optional<E> As() const {
        return _type == TypeKeyOf<E> ? std::optional(static_cast<E>(_number)) : std::nullopt;
    }

    constexpr TypeKey Type() const { return _type; }
    constexpr int Number() const { return _number; }
    constexpr std::string_view Name() const { return _name; }
    constexpr bool operator==(const EnumKey& other) const { return _type == other._type && _number == other._number; }

private:
    TypeKey _type = nullptr;
    int _number = 0;
    std::string_view _name;
};

} // namespace Engine

/// Enums format as their names.
template <Engine::ScopedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(Engine::ToString(value), context);
    }
};
