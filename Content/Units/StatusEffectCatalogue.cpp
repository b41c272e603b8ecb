/*
 * Fills the config with one entry for each StatusEffectType, in the order of the enum, looking up
 * its icon, tint and texts in the file by the type's name.
 */
#include "Content/Units/StatusEffectCatalogue.h"

#include "Engine/Core/JsonReader.h"

namespace Content {

using namespace Engine;
using Corvane::StatusEffects::Data::StatusEffectType;

StatusEffectCatalogue::StatusEffectCatalogue() {
    const JsonReader file = JsonReader::Load("Data/StatusEffects.json");
    for (const StatusEffectType type : EnumValues<StatusEffectType>) {
        // A new type needs an entry under its exact name, or its fields have nowhere to be read
        // from.
        const JsonReader entry = file[EnumName(type)];
        config.effects.push_back({.type = type,
                                  .icon = Sprite(entry.Get<std::string>("icon")),
                                  .tintColor = entry.Get<Color>("tint"),
                                  .description = entry.Get<std::string>("description"),
                                  .dialogTitle = entry.Get<std::string>("title")});
    }
}

} // namespace Content
