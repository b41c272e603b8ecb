#pragma once

#include "Engine/Core/CsvTable.h"
#include "Engine/Core/Strings.h"

#include <optional>

namespace SheetParser {

/// A data asset that fills itself from one row of a design table.
class ISheetSerializable {
public:
    virtual ~ISheetSerializable() = default;
    virtual void ParseData(const Engine::CsvRow& row) = 0;
};

/// A cell's text as an int or a float, a decimal comma allowed; nothing when it is empty or no such number.
template <class Number>
std::optional<Number> TryParseValue(std::string_view text) {
    if constexpr (std::is_same_v<Number, int>) {
        return Engine::Strings::ParseInt(text);
    } else {
        return Engine::Strings::ParseFloat(Engine::Strings::ReplaceAll(text, ",", "."));
    }
}

/// The cell as a number; nothing when it is missing, empty or no such number. Reporting wrong cells is left to the
/// code that loads the table.
template <class Number>
std::optional<Number> TryParseProperty(const Engine::CsvRow& row, std::string_view column) {
    return TryParseValue<Number>(row.GetOr<std::string>(column, ""));
}

/// Leaves the field alone unless the cell holds a number.
template <class Number>
void SetProperty(const Engine::CsvRow& row, std::string_view column, Number& field) {
    field = TryParseProperty<Number>(row, column).value_or(field);
}

} // namespace SheetParser
