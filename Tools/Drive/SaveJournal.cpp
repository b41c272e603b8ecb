/*
 * Keeps a list of saves that outlives the process, and compares such a list with the store later.
 * Follow subscribes to the save events and writes a line for each save as it happens. Check reads
 * the lines back, keeps the highest revision of each key and throws at the first record that is
 * missing or older.
 */
#include "Tools/Drive/SaveJournal.h"

#include "Engine/Core/Strings.h"
#include "Scripts/Saves/Core/SaveEvents.h"
#include "Scripts/Saves/Core/SaveService.h"

#include <fstream>
#include <map>

namespace Drive {

using Corvane::Saves::SaveService;

SaveJournal::SaveJournal(const std::filesystem::path& file) : _file(std::fopen(file.c_str(), "a")) {
    if (!_file) {
        throw std::runtime_error(file.string() + " cannot be written to");
    }
    // Each line must leave the process when it is written, since the process may die the moment after.
    std::setvbuf(_file.get(), nullptr, _IONBF, 0);
}

void SaveJournal::Follow() {
    Corvane::Saves::SaveEvents::OnSaved().Add(this, [this](std::string_view key, std::string_view) {
        // A save while saving is suspended stays in memory by design.
        if (!SaveService::IsSavingSuspended()) {
            fmt::print(_file.get(), "{} {}\n", key, SaveService::GetRevision(key));
        }
    });
}

void SaveJournal::Check(const std::filesystem::path& file) {
    std::ifstream lines(file);
    if (!lines) {
        throw std::runtime_error(file.string() + " cannot be read");
    }
    std::map<std::string, int64_t, std::less<>> latest;
    std::string key;
    int64_t revision = 0;
    // Extraction splits at white space, so a key must contain none. A key may recur: after
    // revisions 3, 5 and 4, the 5 stands.
    while (lines >> key >> revision) {
        latest[key] = std::max(latest[key], revision);
    }
    // The loop also stops at text where a number belongs; only the end-of-file flag tells that
    // from having read everything.
    if (!lines.eof()) {
        throw std::runtime_error(fmt::format("{}: a line after \"{}\" is not KEY REVISION", file.string(), key));
    }
    for (const auto& [saved, savedRevision] : latest) {
        const std::optional<SaveService::StoredRecord> stored = SaveService::ReadStored(saved);
        if (!stored) {
            throw std::runtime_error(fmt::format("the store has lost '{}' of revision {}", saved, savedRevision));
        }
        // A later revision is fine, since the game may have saved again after the line was
        // written.
        if (stored->revision < savedRevision) {
            throw std::runtime_error(fmt::format("the store holds '{}' of revision {}, older than the saved {}", saved,
                                                 stored->revision, savedRevision));
        }
    }
}

} // namespace Drive
