#pragma once

namespace Content::SortingOrders {

// The canvases that cover a scene's own, whose orders stay below all of these.
inline constexpr int Curtain = 1000;
inline constexpr int AboveCurtain = 1100;
inline constexpr int Ad = 1200;

} // namespace Content::SortingOrders
