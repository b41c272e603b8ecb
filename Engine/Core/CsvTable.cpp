/*
 * Turns CSV text into rows that are read by column name. Parse evens out the text, SplitCells has
 * libcsv cut it into a grid, and the first row of that becomes the header, which the other rows
 * share and keep alive. The ReadInto overloads look their cell up through Cell, so a missing
 * column throws a DataError that names the source, row and column.
 */
#include "Engine/Core/CsvTable.h"

#include "Engine/Core/AssetFiles.h"
#include "Engine/Core/DataError.h"
#include "Engine/Core/Strings.h"

#include <csv.h>

#include <algorithm>

namespace Engine {
namespace {

using Grid = std::vector<std::vector<std::string>>;

Grid SplitCells(std::string_view text, std::string_view source) {
    const auto addCell = [](void* cell, size_t length, void* grid) {
        static_cast<Grid*>(grid)->back().emplace_back(std::string_view(static_cast<const char*>(cell), length));
    };
    const auto endRow = [](int, void* grid) { static_cast<Grid*>(grid)->emplace_back(); };

    // Cells go into the last row, and the end of a row opens the next, so one must exist from the
    // start. An empty row is therefore left over at the end, which Parse skips.
    Grid grid(1);
    csv_parser parser{};
    // Strict parsing stops at a misplaced quotation mark, so fewer bytes are taken than were
    // given; the strict finish fails on one still open. Blank lines are reported too, so that they
    // count in the row numbers.
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
    const bool isWellFormed = csv_parse(&parser, text.data(), text.size(), addCell, endRow, &grid) == text.size() &&
                              csv_fini(&parser, addCell, endRow, &grid) == 0;
    csv_free(&parser);
    if (!isWellFormed) {
        // The parser stopped in the cell after the last finished one, hence the 1 added.
        throw DataError(fmt::format("{}: row {}, cell {}: a quotation mark is misplaced or never closed", source,
                                    grid.size(), grid.back().size() + 1));
    }
    return grid;
}

} // namespace

// False both for a missing column and for an empty cell, so optional columns can be tested without
// throwing.
bool CsvRow::Has(std::string_view column) const {
    const std::string* cell = FindCell(column);
    return cell != nullptr && !cell->empty();
}

void CsvRow::Fail(std::string_view column, std::string_view problem) const {
    throw DataError(fmt::format("{}: row {}, column \"{}\": {}", _header->source, _number, column, problem));
}

const std::string* CsvRow::FindCell(std::string_view column) const {
    const auto found = std::ranges::find(Columns(), column);
    // A column's position is also its cell's, which holds because Parse refuses rows of any other
    // length than the header's.
    return found != Columns().end() ? &_cells[found - Columns().begin()] : nullptr;
}

const std::string& CsvRow::Cell(std::string_view column) const {
    const std::string* cell = FindCell(column);
    if (cell == nullptr) {
        // Throws, so the null pointer is never dereferenced below.
        Fail(column, "the table has no such column");
    }
    return *cell;
}

void CsvRow::ReadInto(std::string_view column, std::string& value) const {
    value = Cell(column);
}

void CsvRow::ReadInto(std::string_view column, bool& value) const {
    value = Expect(Strings::ParseBool(Cell(column)), column, "true or false");
}

void CsvRow::ReadInto(std::string_view column, int& value) const {
    value = Expect(Strings::ParseInt(Cell(column)), column, "a whole number");
}

void CsvRow::ReadInto(std::string_view column, float& value) const {
    value = Expect(Strings::ParseFloat(Cell(column)), column, "a number");
}

CsvTable CsvTable::Load(std::string_view assetName) {
    return Parse(AssetFiles::Read(assetName), assetName);
}

CsvTable CsvTable::Parse(std::string_view text, std::string_view source) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) {
        text.remove_prefix(byteOrderMark.size());
    }
    // With blank lines reported, libcsv would take "\r\n" as two line ends: the third row would be
    // numbered 5.
    Grid grid = SplitCells(Strings::ReplaceAll(text, "\r\n", "\n"), source);
    const std::shared_ptr<const CsvRow::Header> header(
        new CsvRow::Header{std::string(source), std::move(grid.front())});

    CsvTable table;
    for (size_t index = 1; index < grid.size(); ++index) {
        // Skips blank lines and rows of nothing but commas. This comes before the count of cells,
        // which a blank line would fail.
        if (std::ranges::all_of(grid[index], [](const std::string& cell) { return cell.empty(); })) {
            continue;
        }
        if (grid[index].size() != header->columns.size()) {
            throw DataError(fmt::format("{}: row {}: has {} cells, but there are {} columns", source, index + 1,
                                        grid[index].size(), header->columns.size()));
        }
        CsvRow& row = table._rows.emplace_back();
        row._header = header;
        row._cells = std::move(grid[index]);
        // The header is row 1, and skipped rows still count: when row 2 is blank, the first row of
        // data is 3.
        row._number = static_cast<int>(index) + 1;
    }
    return table;
}

} // namespace Engine
