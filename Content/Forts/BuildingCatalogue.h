#pragma once

#include "Scripts/Units/Data/BuildingModel.h"

#include <deque>
#include <string>
#include <string_view>

namespace Engine {
class CsvRow;
class JsonReader;
} // namespace Engine

namespace Content {

/// A kind of keep, tower, wall or gate: one row of Tables/Buildings.csv.
struct BuildingKind {
    Corvane::Units::Data::BuildingModel building; ///< Its asset name is the row's id.
    Corvane::Units::Data::BuildingPartModel part;
    std::string shape; ///< A model's name, without the biome's.
    int weaponsLevel = 1;
};

/// All that forts are made of. A fort is known to the quests by the model of its core, whose id is the fort's own.
struct BuildingCatalogue {
    BuildingCatalogue();

    /// Null for an unknown id.
    const BuildingKind* Find(std::string_view id) const;
    /// For an id in a data file; an unknown one throws an error that names its place.
    const BuildingKind& Require(const Engine::JsonReader& id) const;

private:
    void Load(const Engine::CsvRow& row);

    std::deque<BuildingKind> _kinds;
};

} // namespace Content
