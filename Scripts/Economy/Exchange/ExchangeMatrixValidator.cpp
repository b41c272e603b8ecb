/*
 * Checks an exchange table and returns the problems as a list of errors and warnings instead of
 * stopping at the first. Validate takes each row through its keys, duplicates and cells, then
 * through its scale or, for an unscaled ship row, a comparison with the general curve. A last pass
 * looks at the table as a whole for ship classes that no ship row covers. The helpers share a
 * Report, which binds the row being checked to the common list.
 */
#include "Scripts/Economy/Exchange/ExchangeMatrixValidator.h"

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Economy/Exchange/ExchangeRateResolver.h"
#include "Scripts/Economy/Exchange/ResourceExchangeKey.h"

namespace Corvane::Economy::ExchangeMatrixValidator {

using namespace Engine;
using namespace ResourceExchangeKey;

namespace {

/// Files issues under one row's label.
struct Report {
    // Both members are references, so a Report must not outlive the row or the list.
    const ExchangeRow& row;
    std::vector<Issue>& issues;

    void Error(std::string message) const { issues.push_back({row.ToString(), std::move(message), true}); }
    void Warn(std::string message) const { issues.push_back({row.ToString(), std::move(message), false}); }
};

// count must not exceed the number of keys, since the end iterator is computed without a check.
std::string JoinFirst(int count, const std::vector<std::string>& keys) {
    return fmt::format("{}", fmt::join(keys.begin(), keys.begin() + count, ", "));
}

void ValidateResource(const Report& report, std::string_view column, std::string_view key) {
    if (key.empty()) {
        report.Error(fmt::format("'{}' is not set", column));
    } else if (!IsResource(key)) {
        report.Error(fmt::format("'{}' is set to '{}', which is not a tradable resource", column, key));
    }
}

void ValidateKeys(const Report& report) {
    const ExchangeRow& row = report.row;
    ValidateResource(report, "player gets", row.get);
    ValidateResource(report, "and pays", row.pay);
    if (!row.IsAnyScope() && !IsScope(row.scope)) {
        report.Error(fmt::format("'when' is set to '{}', which is not a ship class", row.scope));
    }
    // Two unset keys are equal as well, but ValidateResource has already reported those.
    if (!row.get.empty() && row.get == row.pay) {
        report.Error("the player pays and receives the same resource");
    }
}

// Compares the price at each column's amount with the price of one unit less. If 99 units cost 99
// and 100 cost 80, the row gets a warning. Amounts of 1 or less are skipped, as there is no
// smaller purchase to compare with.
void ValidateMonotonic(const Report& report) {
    for (const ExchangeCell cell : report.row.cells) {
        if (cell.price < 0 || cell.amount <= 1) {
            continue;
        }
        const std::optional<int> fewer = ExchangeRateResolver::TryGetPrice(report.row, cell.amount - 1);
        const std::optional<int> more = ExchangeRateResolver::TryGetPrice(report.row, cell.amount);
        if (fewer && more && *more < *fewer) {
            report.Warn(fmt::format(
                "non-monotonic: {} units cost {}, while {} units cost only {}. Buying more is cheaper for the player.",
                cell.amount - 1, *fewer, cell.amount, *more));
        }
    }
}

void ValidateCells(const Report& report) {
    if (report.row.cells.empty()) {
        report.Error("no columns");
        return;
    }
    int column = 0;
    // Holds the last valid amount, not the largest: after 10, 5, 7 only the 5 is reported. Still
    // being 0 after the loop is taken to mean that no column was valid.
    int previousAmount = 0;
    for (const ExchangeCell cell : report.row.cells) {
        ++column;
        if (cell.IsValid()) {
            if (cell.amount <= previousAmount) {
                report.Warn(fmt::format("column {}: amount {} is not greater than the previous {}", column, cell.amount,
                                        previousAmount));
            }
            previousAmount = cell.amount;
        } else if (cell != ExchangeCell{}) {
            report.Error(fmt::format("column {}: invalid pair {}/{}", column, cell.amount, cell.price));
        }
    }
    if (previousAmount == 0) {
        report.Error("no valid columns");
    } else if (report.row.pricing != ExchangePricing::Pack) {
        // Pack rows sell fixed columns and have no price per amount, so this check does not apply
        // to them.
        ValidateMonotonic(report);
    }
}

/// Answers the ordinals of those that lie on the axis.
std::vector<int> ValidateScalePoints(const Report& report) {
    const ExchangeScale& scale = report.row.scale;
    std::vector<int> ordinals;
    for (const ExchangeScalePoint& point : scale.points) {
        const std::optional<int> ordinal = TryGetOrdinal(point.scope);
        if (!ordinal || TypeOf(point.scope) != scale.axis) {
            report.Error(fmt::format("scale point '{}' is not a value of {}", point.scope, scale.axis));
            // A point off the axis is kept out of the ordinals, so it affects neither the order
            // check nor the coverage checks in ValidateScale.
            continue;
        }
        if (point.multiplier <= 0.0f) {
            report.Error(fmt::format("scale point '{}' has a non-positive multiplier", point.scope));
        }
        // Each point is compared with the last one accepted, so a repeated scope is reported too.
        if (!ordinals.empty() && *ordinal <= ordinals.back()) {
            report.Warn(fmt::format("scale point '{}' is out of axis order", point.scope));
        }
        ordinals.push_back(*ordinal);
    }
    return ordinals;
}

void ValidateScale(const Report& report) {
    const ExchangeScale& scale = report.row.scale;
    const std::vector<std::string>& keys = KeysOf(scale.axis);
    // Without keys there are no ordinals to check the points against, so one error stands for the
    // whole scale.
    if (keys.empty()) {
        report.Error(fmt::format("unknown scale axis '{}'", scale.axis));
        return;
    }
    const std::vector<int> ordinals = ValidateScalePoints(report);
    // minmax needs at least one element, so this return has to come first.
    if (ordinals.empty()) {
        return;
    }
    // Ordinals start at 0, so the lowest one is also the number of values before it. On an axis of
    // five values with points at 1 and 3, one value comes before the first point and 5 - 1 - 3 = 1
    // comes after the last.
    const auto [lowest, highest] = std::ranges::minmax(ordinals);
    if (lowest > 0) {
        report.Warn(fmt::format("{} value(s) of {} come before the first scale point and resolve to nothing: {}",
                                lowest, scale.axis, JoinFirst(lowest, keys)));
    }
    // A positive step carries the scale past its last point, so the values above matter only
    // without one.
    if (const auto above = std::ssize(keys) - 1 - highest; scale.step <= 0.0f && above > 0) {
        report.Warn(fmt::format("step is not set, so {} value(s) after '{}' resolve to nothing", above, keys[highest]));
    }
}

// curve is null when the pair has no scaled general row; there is then nothing to compare with.
void ValidateOverride(const Report& report, const ExchangeRow* curve) {
    if (curve != nullptr && ExchangeRateResolver::Reproduces(*curve, report.row)) {
        report.Warn("override matches the curve exactly, it can be deleted");
    }
}

void ValidateScopeCoverage(const std::vector<ExchangeRow>& rows, std::vector<Issue>& issues) {
    OrderedMap<std::string, const ExchangeRow*> generalRows;
    OrderedMap<std::string, int> lowestScopes;
    for (const ExchangeRow& row : rows) {
        const std::string pair = row.PairKey();
        if (row.IsAnyScope()) {
            generalRows[pair] = &row;
        } else if (IsScope(row.scope)) {
            // Passing the ordinal as the fallback makes the first ship row of a pair its own
            // minimum.
            const int ordinal = *TryGetOrdinal(row.scope);
            lowestScopes[pair] = std::min(ordinal, lowestScopes.GetOr(pair, ordinal));
        }
    }
    for (const auto& [pair, row] : generalRows) {
        // A pair without ship rows yields 0 and is not reported, since relying on the general row
        // is then normal. If the lowest ship row has ordinal 2, the classes 0 and 1 are named,
        // because the search for a row goes downwards only.
        if (const int lowest = lowestScopes.GetOr(pair); lowest > 0) {
            Report{*row, issues}.Warn(
                "no ship rate is defined at or below these, so they fall back to this general row: " +
                JoinFirst(lowest, ScopeKeys()));
        }
    }
}

} // namespace

std::string Issue::ToString() const {
    return fmt::format("[{}] {}: {}", isError ? "ERROR" : "WARN", row, message);
}

std::vector<Issue> Validate(const std::vector<ExchangeRow>& rows) {
    // The curves are collected before the main loop so that an override listed ahead of its curve
    // is still compared with it.
    OrderedMap<std::string, const ExchangeRow*> curves;
    for (const ExchangeRow& row : rows) {
        if (row.IsAnyScope() && row.HasScale()) {
            curves[row.PairKey()] = &row;
        }
    }
    std::vector<Issue> issues;
    OrderedMap<std::pair<std::string, ExchangePricing>, int> occurrences;
    for (const ExchangeRow& row : rows) {
        const Report report{row, issues};
        ValidateKeys(report);
        // Pricing is part of the key, so a Pack row and a Bracket row for the same pair and scope
        // are not duplicates. The first occurrence passes and each later one is reported.
        if (++occurrences[{row.IndexKey(), row.pricing}] > 1) {
            report.Error("duplicate row with the same mode, the later one is never reached");
        }
        ValidateCells(report);
        if (row.HasScale()) {
            ValidateScale(report);
        } else if (!row.IsAnyScope()) {
            ValidateOverride(report, curves.GetOr(row.PairKey()));
        }
    }
    ValidateScopeCoverage(rows, issues);
    return issues;
}

} // namespace Corvane::Economy::ExchangeMatrixValidator
