#pragma once

#include "Engine/Core/DataAsset.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Corvane::Services::Localization::Data {

/// Ties the ids of things to the terms that name them.
class LocalizationTermsMap final : public Engine::DataAsset {
public:
    struct Entry {
        std::string id;
        std::string termKey;
    };

    std::vector<Entry> entries;

    /// The first entry of an id counts; an empty id names nothing.
    std::optional<std::string> GetTermKey(std::string_view id) const {
        const auto entry = std::ranges::find(entries, id, &Entry::id);
        return id.empty() || entry == entries.end() ? std::nullopt : std::optional(entry->termKey);
    }
};

} // namespace Corvane::Services::Localization::Data
