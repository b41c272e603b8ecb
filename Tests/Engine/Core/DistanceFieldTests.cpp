/*
 * Checks SquaredDistances in two ways. Small random grids are compared with a plain scan over the
 * sources, and a line of 4097 cells is compared with the square of the index. Both comparisons ask
 * for exact equality after widening the float results to double, so no tolerance can hide a
 * rounding error.
 */
#include "Engine/Core/DistanceField.h"
#include "Engine/Core/RandomStream.h"
#include "Tests/Support/EngineTest.h"

#include <cmath>
#include <limits>

namespace Tests {
namespace {

using namespace Engine;

/// The nearest source of every cell, found by looking at every source.
std::vector<double> ByEverySource(const std::vector<bool>& isFrom, size_t columns) {
    // Where a grid has no source at all, infinity stays in place, so the field under test must
    // report infinity too.
    std::vector<double> distances(isFrom.size(), std::numeric_limits<double>::infinity());
    for (size_t cell = 0; cell < isFrom.size(); ++cell) {
        for (size_t from = 0; from < isFrom.size(); ++from) {
            if (isFrom[from]) {
                // The casts come before the subtraction because the indices are unsigned and 0 - 3
                // would wrap around. With 37 columns, cell 40 is column 3 of row 1, so its squared
                // distance to a source in cell 0 is 9 + 1 = 10.
                const double across = static_cast<double>(cell % columns) - static_cast<double>(from % columns);
                const double along = static_cast<double>(cell / columns) - static_cast<double>(from / columns);
                distances[cell] = std::min(distances[cell], across * across + along * along);
            }
        }
    }
    return distances;
}

TEST(DistanceField, GivesEveryCellTheExactSquareOfItsDistanceToTheNearestSource) {
    struct Case {
        size_t columns, rows;
        float share; ///< Of the cells that are sources.
    };
    RandomStream random(7);
    for (const auto [columns, rows, share] :
         {Case{37, 23, 0.02f}, Case{1, 40, 0.1f}, Case{29, 31, 0.0f}, Case{40, 40, 0.5f}, Case{53, 9, 0.002f}}) {
        SCOPED_TRACE(fmt::format("{} by {}, {} of the cells", columns, rows, share));
        std::vector<bool> isFrom(columns * rows);
        for (size_t cell = 0; cell < isFrom.size(); ++cell) {
            isFrom[cell] = random.Range(0.0f, 1.0f) < share;
        }
        const std::vector<float> distances = SquaredDistances(isFrom, columns, rows);
        const std::vector<double> expected = ByEverySource(isFrom, columns);
        for (size_t cell = 0; cell < isFrom.size(); ++cell) {
            ASSERT_EQ(static_cast<double>(distances[cell]), expected[cell]) << "At cell " << cell;
        }
    }
}

TEST(DistanceField, StaysExactForCellsFourThousandApart) {
    // The largest square is 4096 * 4096 = 2^24, and up to there a float holds each integer
    // exactly.
    constexpr size_t Length = 4097;
    std::vector<bool> isFrom(Length);
    isFrom.front() = true;
    // The same line is laid out once as a row and once as a column, so both axes have to stay
    // exact.
    const std::vector<float> along = SquaredDistances(isFrom, Length, 1);
    const std::vector<float> down = SquaredDistances(isFrom, 1, Length);
    for (size_t cell = 0; cell < Length; ++cell) {
        const auto expected = static_cast<double>(cell) * static_cast<double>(cell);
        ASSERT_EQ(static_cast<double>(along[cell]), expected) << cell;
        ASSERT_EQ(static_cast<double>(down[cell]), expected) << cell;
    }
}

} // namespace
} // namespace Tests
