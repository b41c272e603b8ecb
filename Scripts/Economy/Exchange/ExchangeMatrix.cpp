/*
 * Finds the row that prices a trade and leaves the arithmetic to ExchangeRateResolver. SetRows
 * files the rows under text keys; TryGetRow tries the ship class, then the classes below it, then
 * the general row. TryGetPrice and TryGetCell run the same search but accept different pricing
 * modes, so one pair of resources can have both a Pack row and a unit price.
 */
#include "Scripts/Economy/Exchange/ExchangeMatrix.h"

#include "Scripts/Economy/Exchange/ExchangeRateResolver.h"

namespace Corvane::Economy {

using namespace Engine;
using namespace ResourceExchangeKey;

namespace {

/// A row written for a ship class is used as it stands.
std::string_view ScopeToScaleFor(const ExchangeRow& row, std::string_view scope) {
    return row.IsAnyScope() ? scope : AnyScope;
}

} // namespace

// The index points into _rows, so it is rebuilt after the move, and _rows must not be changed
// anywhere else without doing the same. A row with an empty get stays in Rows() but cannot be
// found.
void ExchangeMatrix::SetRows(std::vector<ExchangeRow> rows) {
    _rows = std::move(rows);
    _index.clear();
    for (const ExchangeRow& row : _rows) {
        if (!row.get.empty()) {
            _index[row.IndexKey()].push_back(&row);
        }
    }
}

const ExchangeRow* ExchangeMatrix::TryGetRow(std::string_view get, std::string_view pay, std::string_view scope,
                                             RowFilter accept) const {
    // Together with the scope this must spell the same key as ExchangeRow::IndexKey, or lookups
    // miss.
    const std::string pairPrefix = fmt::format("{}|{}|", Normalize(get), Normalize(pay));
    const ExchangeRow* const scoped = IsAnyScope(scope) ? nullptr : FindScoped(pairPrefix, Normalize(scope), accept);
    return scoped != nullptr ? scoped : FindUnder(pairPrefix + std::string(AnyScope), accept);
}

std::optional<int> ExchangeMatrix::TryGetPrice(std::string_view get, std::string_view pay, int amount,
                                               std::string_view scope) const {
    const ExchangeRow* const row = TryGetRow(
        get, pay, scope, [](const ExchangeRow& candidate) { return candidate.pricing != ExchangePricing::Pack; });
    return row != nullptr ? ExchangeRateResolver::TryGetPrice(*row, amount, ScopeToScaleFor(*row, scope))
                          : std::nullopt;
}

std::optional<ExchangeCell> ExchangeMatrix::TryGetCell(std::string_view get, std::string_view pay, int column,
                                                       std::string_view scope) const {
    const ExchangeRow* const row = TryGetRow(
        get, pay, scope, [](const ExchangeRow& candidate) { return candidate.pricing == ExchangePricing::Pack; });
    return row != nullptr ? ExchangeRateResolver::TryGetCell(*row, column, ScopeToScaleFor(*row, scope)) : std::nullopt;
}

const ExchangeRow* ExchangeMatrix::FindUnder(const std::string& indexKey, RowFilter accept) const {
    if (const auto entry = _index.find(indexKey); entry != _index.end()) {
        // Rows under one key are tried in the order they were given to SetRows.
        for (const ExchangeRow* row : entry->second) {
            if (accept == nullptr || accept(*row)) {
                return row;
            }
        }
    }
    return nullptr;
}

const ExchangeRow* ExchangeMatrix::FindScoped(const std::string& pairPrefix, const std::string& scope,
                                              RowFilter accept) const {
    const ExchangeRow* row = FindUnder(pairPrefix + scope, accept);
    // For a scope with ordinal 3 this tries 2, 1 and 0 until a row is accepted, so a row the
    // filter rejects does not stop the descent. An unknown scope starts at -1 and skips the loop.
    for (int lower = TryGetOrdinal(scope).value_or(0) - 1; row == nullptr && lower >= 0; --lower) {
        row = FindUnder(pairPrefix + KeysOf(TypeOf(scope))[lower], accept);
    }
    return row;
}

} // namespace Corvane::Economy
