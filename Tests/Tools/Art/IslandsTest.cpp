/*
 * Breaks one field of an island description at a time and expects reading it to fail with a
 * DataError that names the source and the field, as in "Islands.json: size".
 */
#include "Tools/Art/Land/Islands.h"

#include "Engine/Core/DataError.h"

namespace Art {
namespace {

using Engine::Json;

TEST(IslandsTest, AFaultyDescriptionNamesItsField) {
    const Engine::JsonReader catalogue = LoadIslandCatalogue();
    const std::pair<std::string, Json> faults[] = {
        {"shape", "Square"}, {"biome", "Arctic"}, {"size", 0}, {"height", -3}};
    for (const auto& [field, value] : faults) {
        Json entry = catalogue["islands"].Items().front().Value();
        // The rest of the entry comes from the catalogue, so the error can be put down to this
        // field.
        entry.Set(field, value);
        EXPECT_THAT(
            [&] {
                IslandPlan::Read({entry, "Islands.json"}, catalogue);
            },
            testing::ThrowsMessage<Engine::DataError>(testing::HasSubstr("Islands.json: " + field)));
    }
}

} // namespace
} // namespace Art
