#pragma once

namespace Content {

class SeaMap;

/// Builds a map's "forges", "taverns", "mines" and "campPoints", as far as it has them.
void AddTrades(const SeaMap& map);

} // namespace Content
