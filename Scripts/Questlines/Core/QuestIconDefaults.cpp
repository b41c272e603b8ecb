/*
 * Loads sprite names from a JSON file and makes one fallback picture of each; the keys below must
 * match those in the file.
 */
#include "Scripts/Questlines/Core/QuestIconDefaults.h"

#include "Engine/Core/JsonReader.h"

namespace Questlines::Core {

using namespace Engine;

QuestIconDefaults::QuestIconDefaults() {
    const JsonReader names = JsonReader::Load("Data/QuestIconDefaults.json");
    const auto read = [&names](std::string_view key) { return Sprite(names.Get<std::string>(key)); };
    anyEnemyIcon = read("AnyEnemyIcon");
    buildingIcon = read("BuildingIcon");
    oreIcon = read("OreIcon");
    ingotIcon = read("IngotIcon");
    mineIcon = read("MineIcon");
    forgeIcon = read("ForgeIcon");
    mapTransitionIcon = read("MapTransitionIcon");
}

} // namespace Questlines::Core
