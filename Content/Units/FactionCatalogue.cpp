/*
 * Loads each faction's sail colour, flag and relations, walking the enum and not the file, so a
 * new Faction also needs an entry under its name.
 */
#include "Content/Units/FactionCatalogue.h"

#include "Engine/Core/JsonReader.h"

namespace Content {

using namespace Engine;
using namespace Corvane::Factions;

FactionCatalogue::FactionCatalogue() {
    const JsonReader file = JsonReader::Load("Data/Factions.json");
    for (const Faction faction : EnumValues<Faction>) {
        const JsonReader entry = file[EnumName(faction)];
        factions.factionsMap.push_back({faction, entry.Get<Color>("sails"), Sprite(entry.Get<std::string>("flag"))});
        for (const Faction other : entry.Get<std::vector<Faction>>("hostile")) {
            factions.relationsMatrix(faction, other) = RelationType::Hostile;
        }
        // Read after the hostile list, so a faction named in both ends up friendly.
        for (const Faction other : entry.Get<std::vector<Faction>>("friendly")) {
            factions.relationsMatrix(faction, other) = RelationType::Friendly;
        }
    }
    factions.Validate();
}

} // namespace Content
