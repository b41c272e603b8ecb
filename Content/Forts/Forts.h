#pragma once

namespace Content {

class SeaMap;

/// Builds the map's "forts". An entry has a "position" and a "yaw", names a "layout" of Data/FortLayouts.json, and
/// gives each of that layout's roles a row of Tables/Buildings.csv in "parts". The id of its "core" is the fort's own,
/// in the save too. "faction" and "restoreHours" say whose it is and how long a ruin lies.
void AddForts(const SeaMap& map);

} // namespace Content
