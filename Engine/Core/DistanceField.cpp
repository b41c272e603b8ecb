/*
 * Computes a grid of squared distances and the convex outline of a point set, two independent
 * jobs. The distances come from running SpreadSquares over the rows and then over the columns of
 * the same array. The outline is built from sorted points in two halves, one per direction.
 */
#include "Engine/Core/DistanceField.h"

#include "Engine/Core/Math.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

/// Each value becomes the least of `values[p] + (q - p)^2` over the row: with zeros on some samples and infinity on
/// the others, the squared distance to the nearest zero. The lowest parabolas are kept on a stack, left to right.
void SpreadSquares(std::vector<float>& values, size_t first, size_t stride, size_t count) {
    // Kept between calls, one set per thread, so that a grid does not allocate anew for every row
    // and column.
    thread_local std::vector<size_t> apexes;
    thread_local std::vector<double> starts; // Where the parabola of each apex becomes the lowest.
    thread_local std::vector<double> row;
    apexes.clear();
    starts.clear();
    row.resize(count);
    for (size_t q = 0; q < count; ++q) {
        // Copied because the second loop overwrites the values while it still needs the originals.
        row[q] = values[first + q * stride];
        if (!std::isfinite(row[q])) {
            continue;
        }
        double start = -Math::Infinity;
        while (!apexes.empty()) {
            const auto p = static_cast<double>(apexes.back());
            const auto here = static_cast<double>(q);
            // Where the two parabolas cross: zeros at 0 and 4 give 16 / 8 = 2.
            start = (row[q] + here * here - row[apexes.back()] - p * p) / (2.0 * (here - p));
            // If the new parabola takes over no later than the previous one began, the previous
            // one is lowest nowhere and is dropped. The first starts at minus infinity, so it
            // stays.
            if (start > starts.back()) {
                break;
            }
            apexes.pop_back();
            starts.pop_back();
            start = -Math::Infinity;
        }
        apexes.push_back(q);
        starts.push_back(start);
    }
    for (size_t q = 0, lowest = 0; q < count && !apexes.empty(); ++q) {
        // The index only moves forward, which keeps the pass linear.
        while (lowest + 1 < apexes.size() && starts[lowest + 1] <= static_cast<double>(q)) {
            ++lowest;
        }
        const auto offset = static_cast<double>(q) - static_cast<double>(apexes[lowest]);
        values[first + q * stride] = static_cast<float>(offset * offset + row[apexes[lowest]]);
    }
}

} // namespace

std::vector<float> SquaredDistances(const std::vector<bool>& isFrom, size_t columns, size_t rows) {
    std::vector<float> distances(isFrom.size());
    std::ranges::transform(isFrom, distances.begin(), [](bool from) { return from ? 0.0f : Math::Infinity; });
    for (size_t row = 0; row < rows; ++row) {
        SpreadSquares(distances, row * columns, 1, columns);
    }
    // Adds the vertical part to the horizontal squares left by the rows: a lone source 3 columns
    // and 4 rows away gives 9, then 9 + 16 = 25.
    for (size_t column = 0; column < columns; ++column) {
        SpreadSquares(distances, column, columns, rows);
    }
    return distances;
}

std::vector<Vector2> ConvexOutline(std::vector<Vector2> points) {
    constexpr float Sliver = 0.01f;
    std::ranges::sort(points, {}, [](Vector2 point) { return std::pair(point.x, point.y); });
    std::vector<Vector2> outline;
    for (int half = 0; half < 2 && !points.empty(); ++half) {
        // Keeps the second half from removing corners of the first.
        const size_t start = outline.size();
        for (const Vector2 point : points) {
            while (outline.size() >= start + 2) {
                const Vector2 last = outline.back() - outline[outline.size() - 2];
                const Vector2 next = point - outline.back();
                // The cross product is positive for a left turn. From (0, 0) over (2, 0) to (2, 2)
                // it is 4, so the corner stays; right turns and nearly straight runs lose their
                // middle point.
                if (last.x * next.y - last.y * next.x > Sliver) {
                    break;
                }
                outline.pop_back();
            }
            outline.push_back(point);
        }
        // The end of this half is where the other one starts, so it would appear twice. A single
        // point therefore leaves nothing.
        outline.pop_back();
        std::ranges::reverse(points);
    }
    return outline;
}

} // namespace Engine
