/*
 * Finds the asset folder from the running program's own path, whatever the working directory, and
 * looks up every name below it.
 */
#include "Engine/Core/AssetFiles.h"

#include "Engine/Core/DataError.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine::AssetFiles {
namespace {

namespace fs = std::filesystem;

const fs::path& Root() {
    // The link is read once, on first use. The two parents drop the program's name and then its
    // folder: /a/bin/game gives /a/share/corvane.
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "corvane";
    return root;
}

} // namespace

std::string FullPath(std::string_view name) {
    return Root() / name;
}

bool Exists(std::string_view name) {
    std::error_code ignored;
    return fs::exists(FullPath(name), ignored);
}

std::string Read(std::string_view name) {
    std::ifstream file(FullPath(name), std::ios::binary);
    if (!file) {
        throw DataError(fmt::format("{}: cannot be read (looked in {})", name, Root().string()));
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code missingFolder;
    // A folder that cannot be opened gives an empty list, not an exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(FullPath(folder), missingFolder)) {
        if (entry.is_regular_file()) {
            // Relative to the root, not to the folder, so that Read takes the names as they are.
            names.push_back(entry.path().lexically_relative(Root()));
        }
    }
    std::ranges::sort(names);
    return names;
}

} // namespace Engine::AssetFiles
