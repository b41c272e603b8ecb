/*
 * Pins down how CSV and JSON text turns into typed values, and what an error says when it does
 * not. Messages are compared from their first character, so the file, then the row and column or
 * the path, must lead them.
 */
#include "Engine/Core/CsvTable.h"
#include "Engine/Core/DataError.h"
#include "Engine/Core/JsonReader.h"

namespace Tests {
namespace {

using namespace Engine;
using testing::StartsWith;
using testing::ThrowsMessage;

// The names of the values are themselves data: cells are matched against them, and an error lists
// them in this order.
enum class Rig { Square, Lateen };

TEST(CsvTable, ReadsWhatASpreadsheetWrites) {
    // Packs in a byte order mark, a comma, doubled quotes and a line break inside quotes, a row of
    // empty cells and a last line without an ending. The empty row is dropped, leaving two.
    const CsvTable table = CsvTable::Parse(
        "\xEF\xBB\xBFid,\"price, coins\",rig\r\n\"a \"\"b\"\"\nc\",12,Lateen\r\n,,\r\nd,,Square", "Ships.csv");
    ASSERT_EQ(table.RowCount(), 2u);
    EXPECT_EQ(table[0].Get<std::string>("id"), "a \"b\"\nc");
    EXPECT_EQ(table[0].Get<int>("price, coins"), 12);
    EXPECT_EQ(table[0].Get<Rig>("rig"), Rig::Lateen);
    // An empty cell counts as absent and takes the fallback.
    EXPECT_EQ(table[1].GetOr("price, coins", 250), 250);
}

TEST(CsvTable, ErrorsNameTheFileRowAndColumn) {
    // Rows are numbered as in the file, header and blank lines included, which puts "heavy" in row
    // 4.
    const std::pair<const char*, const char*> cases[] = {
        {"mass,rig\n1,Square\n\nheavy,Square", R"(Ships.csv: row 4, column "mass": expected a number, found "heavy")"},
        {"mass,rig\nnan,Square", R"(Ships.csv: row 2, column "mass": expected a number)"},
        {"mass,rig\n1,Junk", R"(Ships.csv: row 2, column "rig": expected one of Square, Lateen)"},
        {"mass\n1", R"(Ships.csv: row 2, column "rig": the table has no such column)"},
        {"mass,rig\n1,5,Square", "Ships.csv: row 2: has 3 cells"},
        {"mass,rig\n1,\"Square", "Ships.csv: row 2, cell 2: a quotation mark"},
    };
    for (const auto& [text, message] : cases) {
        const auto read = [text = text] {
            for (const CsvRow& row : CsvTable::Parse(text, "Ships.csv")) {
                // Mass is read first, so the cases about the rig need a sound mass to get that
                // far.
                row.Get<float>("mass");
                row.Get<Rig>("rig");
            }
        };
        EXPECT_THAT(read, ThrowsMessage<DataError>(StartsWith(message)));
    }
}

TEST(Json, KeepsOrderAndLargeNumbersThroughText) {
    // The number is above 2^53, so passing through a double would change its last digits.
    const std::string text = R"({"z":640290960000000001,"a":[0.1,null,"ґ"]})";
    EXPECT_EQ(Json::Parse(text, "save").ToText(), text);
    // Widened to a double, 0.1f would print as 0.10000000149011612.
    EXPECT_EQ(Json(0.1f).ToText(), "0.1");
}

TEST(Json, ErrorsNameTheFileAndThePath) {
    // 3,000,000,000 is a whole number but exceeds the int limit of 2,147,483,647. The 100,000 open
    // brackets must end in an error at a depth limit, not in an exhausted stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"isles":[{"size":1},{"size":"wide"}]})",
         R"(Map.json: isles[1].size: expected a whole number, found "wide")"},
        {R"({"isles":[{"size":3000000000}]})", "Map.json: isles[0].size: expected a whole number that fits"},
        {R"({"isles":[{}]})", "Map.json: isles[0].size: is missing"},
        {R"({"isles":4})", "Map.json: isles: expected an array"},
        {"{\n\"isles\":[,]}", "Map.json: parse error at line 2"},
        {std::string(100'000, '['), "Map.json: nested deeper"},
    };
    for (const auto& [text, message] : cases) {
        const auto read = [&text = text] {
            for (const JsonReader& isle : JsonReader(Json::Parse(text, "Map.json"), "Map.json")["isles"].Items()) {
                isle.Get<int>("size");
            }
        };
        EXPECT_THAT(read, ThrowsMessage<DataError>(StartsWith(message)));
    }
}

} // namespace
} // namespace Tests
