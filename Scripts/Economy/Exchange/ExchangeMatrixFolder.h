#pragma once

#include "Scripts/Economy/Exchange/ExchangeRow.h"

namespace Corvane::Economy::ExchangeMatrixFolder {

/// Two ratios this close are the same.
inline constexpr double Epsilon = 1e-9;

struct Result {
    std::vector<ExchangeRow> rows;
    int foldedFamilies = 0;
};

/// For whoever authors the matrix: replaces each family of rows, one per ship class, by one scaled row, wherever that
/// gives exactly the same offers.
Result Fold(const std::vector<ExchangeRow>& rows, int roundTo);

} // namespace Corvane::Economy::ExchangeMatrixFolder
