#pragma once

#include "Engine/Core/DataAsset.h"
#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/Economy/Exchange/ExchangeRow.h"
#include "Scripts/Economy/Exchange/ResourceExchangeKey.h"

#include <unordered_map>

namespace Corvane::Economy {

/// The one table that prices every exchange of a resource for another: gem top-ups, packs of coins and the fusion of
/// blueprints. A ship class without a row takes that of the nearest class below it, and failing that the general one.
class ExchangeMatrix final : public Engine::DataAsset {
public:
    using RowFilter = bool (*)(const ExchangeRow&);

    static std::string GemsKey() { return ResourceExchangeKey::For(CurrencyType::Gems); }

    const std::vector<ExchangeRow>& Rows() const { return _rows; }
    void SetRows(std::vector<ExchangeRow> rows);

    /// The first row that the filter, if any, accepts; null when there is none.
    const ExchangeRow* TryGetRow(std::string_view get, std::string_view pay, std::string_view scope = {},
                                 RowFilter accept = nullptr) const;
    /// From a Bracket or Progressive row.
    std::optional<int> TryGetPrice(std::string_view get, std::string_view pay, int amount,
                                   std::string_view scope = {}) const;
    /// From a Pack row.
    std::optional<ExchangeCell> TryGetCell(std::string_view get, std::string_view pay, int column,
                                           std::string_view scope = {}) const;

    template <Engine::ScopedEnum Resource>
    std::optional<int> TryGetGemsPrice(Resource get, int amount, std::string_view scope = {}) const {
        return TryGetPrice(ResourceExchangeKey::For(get), GemsKey(), amount, scope);
    }
    template <Engine::ScopedEnum Resource>
    std::optional<ExchangeCell> TryGetGemsCell(Resource get, int column, std::string_view scope = {}) const {
        return TryGetCell(ResourceExchangeKey::For(get), GemsKey(), column, scope);
    }

private:
    const ExchangeRow* FindUnder(const std::string& indexKey, RowFilter accept) const;
    const ExchangeRow* FindScoped(const std::string& pairPrefix, const std::string& scope, RowFilter accept) const;

    std::vector<ExchangeRow> _rows;
    std::unordered_map<std::string, std::vector<const ExchangeRow*>> _index;
};

} // namespace Corvane::Economy
