#pragma once

namespace Engine {
class CsvRow;
}

namespace Questlines::Core {

/// A quest that can be filled in from a row of a design sheet.
class ISheetParseable {
public:
    virtual ~ISheetParseable() = default;

    virtual void ParseFromSheet(const Engine::CsvRow& row) = 0;
};

} // namespace Questlines::Core
