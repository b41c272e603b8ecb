#pragma once

#include "Scripts/Saves/Core/ISavable.h"

#include <memory>
#include <string_view>

/// Every kind of save record, fresh, for the fuzz targets to read into.
namespace Tests::Fuzz {

/// A fresh record of the key, or none for a key that no record has.
std::unique_ptr<Corvane::Saves::ISavable> MakeRecord(std::string_view key);

/// Throws unless the text reads into the record of the key, and writes back as it reads.
void CheckRecordText(std::string_view key, std::string_view text);

} // namespace Tests::Fuzz
