/*
 * Builds the scale of a matrix row, trimming its keys because they are compared as text.
 */
#include "Scripts/Economy/Exchange/ExchangeScale.h"

#include "Scripts/Economy/Exchange/ResourceExchangeKey.h"

namespace Corvane::Economy {

using namespace Engine;

ExchangeScalePoint::ExchangeScalePoint(std::string_view scopeKey, float factor)
    : scope(ResourceExchangeKey::Normalize(scopeKey)), multiplier(factor) {}

// Neither number is checked here: a granularity of 0 later rounds to whole numbers, and a step of
// 0 leaves classes without a point of their own unpriced.
ExchangeScale::ExchangeScale(std::string_view axisName, ExchangeScaleTarget scaledSide, float stepFactor,
                             int granularity, std::vector<ExchangeScalePoint> scalePoints)
    : axis(ResourceExchangeKey::Normalize(axisName)),
      target(scaledSide),
      step(stepFactor),
      roundTo(granularity),
      points(std::move(scalePoints)) {}

} // namespace Corvane::Economy
