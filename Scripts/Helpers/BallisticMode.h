#pragma once

namespace Corvane::Helpers {

/// Which of the two launch angles that reach a point is meant.
enum class BallisticMode { Low, High };

} // namespace Corvane::Helpers
