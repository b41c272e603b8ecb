/*
 * Reads and writes whole text files in binary mode, so line endings pass through unchanged;
 * Replace fills a draft beside the target and renames it over the target only after a successful
 * write.
 */
#include "Platform/Store/TextFile.h"

#include <fstream>

namespace Platform::TextFile {

std::optional<std::string> Read(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        return std::nullopt;
    }
    std::string text(std::filesystem::file_size(file), '\0');
    // A file that shrank since its size was taken gives a short read, which throws too.
    if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    return text;
}

void Replace(const std::filesystem::path& file, std::string_view text) {
    const std::string draft = file.string() + ".new";
    if (!(std::ofstream(draft, std::ios::binary) << text << std::flush)) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored); // What a full disk let through is of no use.
        throw std::runtime_error(draft + ": cannot be written");
    }
    std::filesystem::rename(draft, file);
}

} // namespace Platform::TextFile
