#pragma once

#include "Scripts/Economy/Exchange/ExchangeRow.h"

#include <optional>

namespace Corvane::Economy::ExchangeRateResolver {

// The pricing rules of one row of the exchange matrix. Without a scope, nothing is scaled.

/// Rounded up. An amount of 0 or less is free.
std::optional<int> TryGetPrice(const ExchangeRow& row, int amount, std::string_view scope = {});
std::optional<ExchangeCell> TryGetCell(const ExchangeRow& row, int column, std::string_view scope = {});
std::optional<double> TryGetMultiplier(const ExchangeRow& row, std::string_view scope);
ExchangeCell Apply(ExchangeCell cell, const ExchangeScale& scale, double multiplier);
/// Whether a scaled row gives exactly the cells of one that is written for a single ship class.
bool Reproduces(const ExchangeRow& curve, const ExchangeRow& scoped);

} // namespace Corvane::Economy::ExchangeRateResolver
