#pragma once

#include "Engine/Core/Vector2.h"

namespace Engine {

/// The nine places of a rectangle, as fractions of it: for anchors, pivots and alignments.
namespace Anchor {

inline constexpr Vector2 TopLeft{0.0f, 1.0f};
inline constexpr Vector2 Top{0.5f, 1.0f};
inline constexpr Vector2 TopRight{1.0f, 1.0f};
inline constexpr Vector2 Left{0.0f, 0.5f};
inline constexpr Vector2 Center{0.5f, 0.5f};
inline constexpr Vector2 Right{1.0f, 0.5f};
inline constexpr Vector2 BottomLeft{0.0f, 0.0f};
inline constexpr Vector2 Bottom{0.5f, 0.0f};
inline constexpr Vector2 BottomRight{1.0f, 0.0f};

} // namespace Anchor

} // namespace Engine
