#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::TextFile {

/// The whole file; none when it does not exist. Throws when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Leaves the old text or the new one, whenever the process dies. Throws when it cannot be written.
void Replace(const std::filesystem::path& file, std::string_view text);

} // namespace Platform::TextFile
