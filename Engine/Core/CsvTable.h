#pragma once

#include "Engine/Core/Enum.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One row of a table, read by column name. A missing column or a wrong cell throws a DataError such as
/// `Tables/Ships.csv: row 4, column "mass": expected a number, found "heavy"`.
class CsvRow {
public:
    /// Whether the table has this column and the cell is not empty.
    bool Has(std::string_view column) const;

    /// T is std::string, bool, int, float or an enum (its name).
    template <class T>
    T Get(std::string_view column) const {
        T value{};
        ReadInto(column, value);
        return value;
    }

    template <class T>
    T GetOr(std::string_view column, T fallback) const {
        return Has(column) ? Get<T>(column) : fallback;
    }

    /// Overwrites the field if the cell holds something, and otherwise leaves it at its default.
    template <class T>
    void Read(std::string_view column, T& field) const {
        field = GetOr(column, field);
    }

    /// Throws a DataError about one cell.
    [[noreturn]] void Fail(std::string_view column, std::string_view problem) const;

    const std::vector<std::string>& Columns() const { return _header->columns; }

private:
    friend class CsvTable;

    struct Header {
        std::string source;
        std::vector<std::string> columns;
    };

    const std::string* FindCell(std::string_view column) const;
    const std::string& Cell(std::string_view column) const;

    template <class T>
    T Expect(std::optional<T> parsed, std::string_view column, std::string_view expected) const {
        if (!parsed) {
            Fail(column, fmt::format("expected {}, found \"{}\"", expected, Cell(column)));
        }
        return *parsed;
    }

    void ReadInto(std::string_view column, std::string& value) const;
    void ReadInto(std::string_view column, bool& value) const;
    void ReadInto(std::string_view column, int& value) const;
    void ReadInto(std::string_view column, float& value) const;

    template <ScopedEnum E>
    void ReadInto(std::string_view column, E& value) const {
        value = Expect(ParseEnum<E>(Cell(column)), column, "one of " + EnumNameList<E>());
    }

    std::shared_ptr<const Header> _header;
    std::vector<std::string> _cells;
    int _number = 0; ///< As a spreadsheet counts: the header is row 1.
};

/// A spreadsheet saved as comma-separated text, with the column names in its first row. Empty rows are skipped.
class CsvTable {
public:
    /// Opens an asset, such as "Tables/Ships.csv".
    static CsvTable Load(std::string_view assetName);
    static CsvTable Parse(std::string_view text, std::string_view source);

    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }
    size_t RowCount() const { return _rows.size(); }
    const CsvRow& operator[](size_t index) const { return _rows.at(index); }

private:
    std::vector<CsvRow> _rows;
};

} // namespace Engine
