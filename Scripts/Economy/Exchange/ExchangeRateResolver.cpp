/*
 * Answers two questions about one row of the exchange matrix: what an amount costs, and what a
 * single column offers. Both first find the multiplier for the scope, then scale the cells with it
 * and reject invalid ones, so a scope without a multiplier has no price. An empty result means
 * that the row has no answer, which is not the same as a price of 0.
 */
#include "Scripts/Economy/Exchange/ExchangeRateResolver.h"

#include "Engine/Core/Math.h"
#include "Scripts/Economy/Exchange/ResourceExchangeKey.h"

namespace Corvane::Economy::ExchangeRateResolver {

using namespace Engine;

namespace {

constexpr double UnscaledTolerance = 1e-9;

/// Halves go away from zero.
int RoundToMultiple(double value, int granularity) {
    // A granularity of 0, the default, counts as 1, which avoids dividing by zero. With 25, 137 is
    // 5.48 units, so it becomes 125.
    const double unit = std::max(granularity, 1);
    return Math::TruncateToInt(unit * std::round(value / unit));
}

/// Smallest amount first, and otherwise in the row's order.
std::vector<ExchangeCell> ValidCells(const ExchangeRow& row, double multiplier) {
    std::vector<ExchangeCell> cells;
    for (const ExchangeCell cell : row.cells) {
        // Rounding can bring a small amount down to 0, by which the price formulas would divide:
        // 10 at 0.2, rounded to fives, gives 0 and is dropped.
        if (const ExchangeCell scaled = Apply(cell, row.scale, multiplier); cell.IsValid() && scaled.IsValid()) {
            cells.push_back(scaled);
        }
    }
    std::ranges::stable_sort(cells, {}, &ExchangeCell::amount);
    return cells;
}

// With cells of 100 for 10 and 500 for 40, 750 costs 750 / 500 * 40 = 60. Amounts below the
// smallest cell still take its rate, so 50 costs 5.
double BracketPrice(const std::vector<ExchangeCell>& cells, int amount) {
    ExchangeCell chosen = cells.front();
    for (const ExchangeCell cell : cells) {
        if (cell.amount <= amount && cell.amount > chosen.amount) {
            chosen = cell;
        }
    }
    // The order of the two operations decides some prices by one gem.
    return static_cast<double>(amount) / chosen.amount * chosen.price;
}

// The first rate runs from zero to the second cell's amount: with 100 for 10 and 500 for 40, 750
// costs 50 + 20 = 70.
double ProgressivePrice(const std::vector<ExchangeCell>& cells, int amount) {
    int covered = 0;
    double sum = 0.0;
    for (size_t index = 0; index < cells.size(); ++index) {
        // Needs ascending cells. Once the amount is covered, later stretches have no width and add
        // nothing.
        const int upper = index + 1 < cells.size() ? std::min(amount, cells[index + 1].amount) : amount;
        sum += static_cast<double>(cells[index].price) / cells[index].amount * (upper - covered);
        covered = upper;
    }
    return sum;
}

} // namespace

std::optional<int> TryGetPrice(const ExchangeRow& row, int amount, std::string_view scope) {
    if (amount <= 0) {
        return 0;
    }
    const std::optional<double> multiplier = TryGetMultiplier(row, scope);
    if (!multiplier) {
        return std::nullopt;
    }
    const std::vector<ExchangeCell> cells = ValidCells(row, *multiplier);
    if (cells.empty()) {
        return std::nullopt;
    }
    return Math::CeilToInt(row.pricing == ExchangePricing::Progressive ? ProgressivePrice(cells, amount)
                                                                       : BracketPrice(cells, amount));
}

std::optional<ExchangeCell> TryGetCell(const ExchangeRow& row, int column, std::string_view scope) {
    const std::optional<double> multiplier = TryGetMultiplier(row, scope);
    if (!multiplier || column < 0 || column >= std::ssize(row.cells)) {
        return std::nullopt;
    }
    const ExchangeCell cell = Apply(row.cells[column], row.scale, *multiplier);
    return cell.IsValid() ? std::optional(cell) : std::nullopt;
}

std::optional<double> TryGetMultiplier(const ExchangeRow& row, std::string_view scope) {
    using namespace ResourceExchangeKey;
    if (!row.HasScale() || IsAnyScope(scope)) {
        return 1.0;
    }
    const std::optional<int> wanted = TryGetOrdinal(scope);
    if (!wanted) {
        return std::nullopt;
    }
    const ExchangeScalePoint* lower = nullptr;
    int lowerOrdinal = -1;
    for (const ExchangeScalePoint& point : row.scale.points) {
        // Points of another enum, or with an unknown key, get -1, which can neither match nor
        // become the lower point.
        const int ordinal = TypeOf(point.scope) == TypeOf(scope) ? TryGetOrdinal(point.scope).value_or(-1) : -1;
        if (ordinal == *wanted) {
            return point.multiplier;
        }
        if (ordinal < *wanted && ordinal > lowerOrdinal) {
            lower = &point;
            lowerOrdinal = ordinal;
        }
    }
    if (lower == nullptr || row.scale.step <= 0.0f) {
        return std::nullopt;
    }
    // A point of 1.5 two classes below, with a step of 2, gives 2 * 2 * 1.5 = 6.
    return std::pow(static_cast<double>(row.scale.step), *wanted - lowerOrdinal) * lower->multiplier;
}

ExchangeCell Apply(ExchangeCell cell, const ExchangeScale& scale, double multiplier) {
    // A multiplier of 1 skips the rounding too, so 137 stays 137 even with a roundTo of 25.
    if (std::abs(multiplier - 1.0) >= UnscaledTolerance) {
        int& side = scale.target == ExchangeScaleTarget::Amount ? cell.amount : cell.price;
        side = RoundToMultiple(side * multiplier, scale.roundTo);
    }
    return cell;
}

bool Reproduces(const ExchangeRow& curve, const ExchangeRow& scoped) {
    for (int column = 0; column < std::ssize(scoped.cells); ++column) {
        // An empty result never equals a cell, so a column that the curve cannot fill counts as a
        // difference.
        if (TryGetCell(curve, column, scoped.scope) != scoped.cells[column]) {
            return false;
        }
    }
    return true;
}

} // namespace Corvane::Economy::ExchangeRateResolver
