#pragma once

#include "Scripts/Economy/Exchange/ExchangeScale.h"

namespace Corvane::Economy {

enum class ExchangePricing {
    Pack,        ///< Fixed offers, read by column.
    Bracket,     ///< Any amount, all of it at the rate of the largest cell that it reaches.
    Progressive, ///< Any amount, each stretch of it at the rate of its own cell.
};

struct ExchangeCell {
    int amount = 0;
    int price = 0;

    bool IsValid() const { return amount > 0 && price >= 0; }
    bool operator==(const ExchangeCell&) const = default;
};

/// What the player pays in one resource to get another. See ResourceExchangeKey for the three keys.
struct ExchangeRow {
    std::string get;
    std::string pay;
    std::string scope;
    ExchangePricing pricing = ExchangePricing::Pack;
    std::vector<ExchangeCell> cells;
    ExchangeScale scale;

    ExchangeRow(std::string_view getKey, std::string_view payKey, std::string_view scopeKey, ExchangePricing mode,
                std::vector<ExchangeCell> columns, ExchangeScale classScale = {});

    bool HasScale() const { return !scale.IsEmpty(); }
    bool IsAnyScope() const;
    /// "get|pay"
    std::string PairKey() const { return get + "|" + pay; }
    /// "get|pay|scope"
    std::string IndexKey() const;
    /// "get <- pay", or "get @ scope <- pay".
    std::string ToString() const;
};

} // namespace Corvane::Economy
