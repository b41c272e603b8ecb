#pragma once

#include "Engine/Core/Enum.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Economy::ResourceExchangeKey {

// The exchange matrix names resources and ship classes by text: an enum's name, a dot and the value's name, such as
// "CurrencyType.Gems" or "ShipType.Brig". Case matters, and white space around a key does not.

/// The scope of a row that holds for every ship class. Blank text means the same.
inline constexpr std::string_view AnyScope = "*";

template <Engine::ScopedEnum E>
std::string For(E value) {
    return fmt::format("{}.{}", Engine::TypeKeyOf<E>->ShortName(), value);
}

std::string Normalize(std::string_view key);
bool IsAnyScope(std::string_view scope);
bool IsResource(std::string_view key);
bool IsScope(std::string_view key);
bool IsKnown(std::string_view key);
/// The place of the key's value in its enum.
std::optional<int> TryGetOrdinal(std::string_view key);
/// The text before the dot; empty unless there is text on both sides of one.
std::string_view TypeOf(std::string_view key);
/// Empty for an enum that names neither resources nor scopes.
const std::vector<std::string>& KeysOf(std::string_view typeName);
const std::vector<std::string>& ResourceKeys();
const std::vector<std::string>& ScopeKeys();
/// For a designer's menu: "CurrencyType/Gems".
std::string Display(std::string_view key);

} // namespace Corvane::Economy::ResourceExchangeKey
