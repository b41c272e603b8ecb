#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The game's files, named from the asset folder: "Tables/Ships.csv". That folder is ../share/corvane, seen from the
/// running program.
namespace Engine::AssetFiles {

std::string FullPath(std::string_view name);
bool Exists(std::string_view name);

/// The whole file. Throws DataError when it cannot be read.
std::string Read(std::string_view name);

/// The names of the files below a folder, such as "Texts/Common.csv" for "Texts", sorted.
std::vector<std::string> List(std::string_view folder);

} // namespace Engine::AssetFiles
