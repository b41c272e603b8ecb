/*
 * Answers questions about a cargo type by searching the configured entries in order; the first
 * entry of that type counts.
 */
#include "Scripts/Holding/Data/HoldResourceConfig.h"

#include <algorithm>

namespace Corvane::Holding::Data {

using namespace Engine;

std::vector<HoldResourceType> HoldResourceConfig::OrderedTypes() const {
    const auto types = TrackedTypes();
    return {types.begin(), types.end()};
}

bool HoldResourceConfig::IsTracked(HoldResourceType type) const {
    return std::ranges::find(entries, type, &Entry::type) != entries.end();
}

std::optional<Economy::CurrencyType> HoldResourceConfig::TryGetAutoDepositTarget(HoldResourceType type) const {
    const Entry entry = EntryOf(type);
    return entry.autoDepositToWallet ? std::optional(entry.targetCurrency) : std::nullopt;
}

// An unlisted type takes 1 volume per unit, is white and has no deposit target; ask IsTracked to
// tell it from a listed one.
HoldResourceConfig::Entry HoldResourceConfig::EntryOf(HoldResourceType type) const {
    const auto found = std::ranges::find(entries, type, &Entry::type);
    return found != entries.end() ? *found : Entry{.type = type};
}

} // namespace Corvane::Holding::Data
