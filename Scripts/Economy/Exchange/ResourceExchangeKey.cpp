/*
 * Translates between the text keys of the exchange matrix and the enums behind them. The keys of
 * each enum list are built once, in order, and every lookup is a search through such a list. Keys
 * are trimmed before they are compared, so callers may pass raw text.
 */
#include "Scripts/Economy/Exchange/ResourceExchangeKey.h"

#include "Engine/Core/Strings.h"
#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/Economy/Core/WeaponBlueprintType.h"
#include "Scripts/Ship/Data/ShipType.h"

namespace Corvane::Economy::ResourceExchangeKey {

using namespace Engine;

namespace {

/// Enumerations whose values are keys of the matrix, in order.
template <ScopedEnum... Enums>
struct EnumList {};

/// What is got and paid.
using ResourceTypes = EnumList<CurrencyType, WeaponBlueprintType>;
/// What a row may be kept to.
using ScopeTypes = EnumList<Ship::Data::ShipType>;

// Each list of enums has its own static vector, filled on the first call, so the returned
// reference stays valid. An empty list of enums gives an empty vector.
template <ScopedEnum... Enums>
const std::vector<std::string>& KeysOfEnums(EnumList<Enums...> /*list*/ = {}) {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        (std::ranges::transform(EnumValues<Enums>, std::back_inserter(all), For<Enums>), ...);
        return all;
    }();
    return keys;
}

std::optional<int> IndexOf(std::string_view key, const std::vector<std::string>& keys) {
    const auto found = std::ranges::find(keys, Strings::Trim(key));
    return found != keys.end() ? std::optional(static_cast<int>(found - keys.begin())) : std::nullopt;
}

} // namespace

std::string Normalize(std::string_view key) {
    return std::string(Strings::Trim(key));
}

bool IsAnyScope(std::string_view scope) {
    scope = Strings::Trim(scope);
    return scope.empty() || scope == AnyScope;
}

bool IsResource(std::string_view key) {
    return IndexOf(key, ResourceKeys()).has_value();
}

bool IsScope(std::string_view key) {
    return IndexOf(key, ScopeKeys()).has_value();
}

bool IsKnown(std::string_view key) {
    return IsResource(key) || IsScope(key);
}

std::optional<int> TryGetOrdinal(std::string_view key) {
    // The search is confined to the key's own enum, because in ResourceKeys the blueprints follow
    // the currencies and their positions would be shifted. A key without a usable type searches an
    // empty list and finds nothing.
    return IndexOf(key, KeysOf(TypeOf(key)));
}

std::string_view TypeOf(std::string_view key) {
    key = Strings::Trim(key);
    const size_t dot = key.find('.');
    // "ShipType.Brig" gives "ShipType", while "ShipType." and ".Brig" give empty text. The result
    // points into the caller's text and must not outlive it.
    return dot == std::string_view::npos || dot + 1 == key.size() ? std::string_view() : key.substr(0, dot);
}

const std::vector<std::string>& KeysOf(std::string_view typeName) {
    // A list is recognised by its first key alone, so each one here must hold a single enum with
    // at least one value.
    for (const auto* keys : {&KeysOfEnums<CurrencyType>(), &KeysOfEnums<WeaponBlueprintType>(), &ScopeKeys()}) {
        if (TypeOf(keys->front()) == typeName) {
            return *keys;
        }
    }
    return KeysOfEnums<>();
}

const std::vector<std::string>& ResourceKeys() {
    return KeysOfEnums(ResourceTypes{});
}

const std::vector<std::string>& ScopeKeys() {
    return KeysOfEnums(ScopeTypes{});
}

std::string Display(std::string_view key) {
    return key.empty() ? "—" : Strings::ReplaceAll(key, ".", "/");
}

} // namespace Corvane::Economy::ResourceExchangeKey
