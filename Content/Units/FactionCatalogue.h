#pragma once

#include "Scripts/Factions/Data/FactionsModel.h"

namespace Content {

/// The factions of Data/Factions.json. Those that one neither fights nor befriends are neutral to it.
struct FactionCatalogue {
    Corvane::Factions::Data::FactionsModel factions;

    FactionCatalogue();
};

} // namespace Content
