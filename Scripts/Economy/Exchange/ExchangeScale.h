#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Economy {

enum class ExchangeScaleTarget { Amount, Price };

struct ExchangeScalePoint {
    std::string scope;
    float multiplier = 1.0f;

    ExchangeScalePoint(std::string_view scopeKey, float factor);
};

/// Lets one row of the exchange matrix serve every ship class, by multiplying one side of its cells.
struct ExchangeScale {
    std::string axis; ///< The enum that the points step along.
    ExchangeScaleTarget target = ExchangeScaleTarget::Amount;
    float step = 0.0f; ///< The factor for each class above the nearest point. Classes below the first have no price.
    int roundTo = 0;
    std::vector<ExchangeScalePoint> points;

    ExchangeScale() = default;
    ExchangeScale(std::string_view axisName, ExchangeScaleTarget scaledSide, float stepFactor, int granularity,
                  std::vector<ExchangeScalePoint> scalePoints);

    bool IsEmpty() const { return points.empty(); }
};

} // namespace Corvane::Economy
