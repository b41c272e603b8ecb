/*
 * Compresses an authored table by replacing rows that differ only by a ship-class multiplier with
 * one scaled general row. Fold groups the rows by FamilyKey, and TryFoldFamily measures each
 * member against the lowest class and builds a candidate. The candidate is kept only if
 * ExchangeRateResolver confirms that it reproduces every member; otherwise the family's rows pass
 * through unchanged.
 */
#include "Scripts/Economy/Exchange/ExchangeMatrixFolder.h"

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Economy/Exchange/ExchangeRateResolver.h"
#include "Scripts/Economy/Exchange/ResourceExchangeKey.h"

namespace Corvane::Economy::ExchangeMatrixFolder {

using namespace Engine;
using namespace ResourceExchangeKey;

namespace {

/// Empty for a row that belongs to no family.
std::string FamilyKey(const ExchangeRow& row) {
    // General rows, rows already scaled and rows without a get all share the empty key, which Fold
    // marks in advance as not foldable.
    return row.IsAnyScope() || row.HasScale() || row.get.empty() ? ""
                                                                 : fmt::format("{}|{}", row.PairKey(), row.pricing);
}

/// How many times the base's amounts the row gives for the same prices, if that is the same in every column.
std::optional<double> TryGetMultiplier(const ExchangeRow& base, const ExchangeRow& row) {
    if (row.cells.size() != base.cells.size()) {
        return std::nullopt;
    }
    std::optional<double> first;
    for (size_t column = 0; column < base.cells.size(); ++column) {
        const ExchangeCell from = base.cells[column];
        const ExchangeCell to = row.cells[column];
        if (!from.IsValid() || !to.IsValid() || from.price != to.price) {
            return std::nullopt;
        }
        // Cells of 100 and 200 against 150 and 300 give 1.5 in both columns, so the multiplier is
        // 1.5. With 310 in the second column the ratio is 1.55, and the family cannot be folded.
        const double ratio = static_cast<double>(to.amount) / from.amount;
        first = first.value_or(ratio);
        if (std::abs(ratio - *first) > Epsilon) {
            return std::nullopt;
        }
    }
    return first;
}

std::optional<ExchangeRow> TryFoldFamily(std::vector<ExchangeRow> family, int roundTo) {
    // Sorting makes the lowest class the base, with multiplier 1, and puts the points in axis
    // order. base refers into family, so it has to be taken after the sort.
    std::ranges::stable_sort(family, {}, [](const ExchangeRow& row) { return TryGetOrdinal(row.scope); });
    const ExchangeRow& base = family.front();
    const std::string_view axis = TypeOf(base.scope);
    if (family.size() < 2 || axis.empty()) {
        return std::nullopt;
    }
    std::vector<ExchangeScalePoint> points;
    for (const ExchangeRow& row : family) {
        const std::optional<double> multiplier = TryGetMultiplier(base, row);
        if (!multiplier || TypeOf(row.scope) != axis) {
            return std::nullopt;
        }
        points.emplace_back(row.scope, static_cast<float>(*multiplier));
    }
    // The growth between the last two points becomes the step: multipliers 1, 1.5 and 3 give 2.
    // The size check above guarantees two points.
    const float step = points.back().multiplier / points[points.size() - 2].multiplier;
    const ExchangeRow folded(base.get, base.pay, AnyScope, base.pricing, base.cells,
                             {axis, ExchangeScaleTarget::Amount, step, roundTo, points});
    // Multipliers are narrowed to float and amounts are subject to roundTo, so matching ratios
    // alone do not prove that the offers stay the same.
    const bool holds = std::ranges::all_of(
        family, [&folded](const ExchangeRow& row) { return ExchangeRateResolver::Reproduces(folded, row); });
    return holds ? std::optional(folded) : std::nullopt;
}

} // namespace

Result Fold(const std::vector<ExchangeRow>& rows, int roundTo) {
    OrderedMap<std::string, std::vector<ExchangeRow>> families;
    for (const ExchangeRow& row : rows) {
        families[FamilyKey(row)].push_back(row);
    }
    Result result;
    // Each family is tried once, at its first row, and the outcome is remembered. A folded row
    // takes that first row's place and the later members are dropped: A1, X, A2 becomes A, X.
    OrderedMap<std::string, std::optional<ExchangeRow>> folds{{"", std::nullopt}};
    for (const ExchangeRow& row : rows) {
        const std::string key = FamilyKey(row);
        if (!folds.Contains(key)) {
            folds[key] = TryFoldFamily(families.At(key), roundTo);
            if (folds.At(key)) {
                result.rows.push_back(*folds.At(key));
                ++result.foldedFamilies;
            }
        }
        if (!folds.At(key)) {
            result.rows.push_back(row);
        }
    }
    return result;
}

} // namespace Corvane::Economy::ExchangeMatrixFolder
