#include "Platform/Store/LocalPreferenceStore.h"

#include "Engine/Core/Log.h"
#include "Platform/ServiceConditions.h"

#include <fstream>

namespace Platform {

using namespace Engine;

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SelectValue = "SELECT value FROM entries WHERE key = ?";

uint32_t BigEndian(const std::string& bytes, size_t offset, size_t size) {
    uint32_t value = 0;
    for (size_t index = offset; index < offset + size; ++index) {
        value = value << 8 | static_cast<unsigned char>(bytes[index]);
    }
    return value;
}

/// SQLite reads the missing end of a cut file as zeros, which its own check does not always see: the header tells
/// how long the file must be. Pages that are still in the log need not be in the file yet, so that case is left alone.
void CheckLength(const fs::path& file) {
    std::error_code error;
    const auto length = fs::file_size(file, error);
    if (error || length < 100 || fs::exists(file.string() + "-wal")) {
        return;
    }
    std::string header(100, '\0');
    if (!std::ifstream(file, std::ios::binary).read(header.data(), std::ssize(header))) {
        return;
    }
    const uint32_t pageSize = BigEndian(header, 16, 2) == 1 ? 65536 : BigEndian(header, 16, 2);
    const bool isCountValid = BigEndian(header, 24, 4) == BigEndian(header, 92, 4);
    if (isCountValid && length < uint64_t{pageSize} * BigEndian(header, 28, 4)) {
        throw DatabaseError(
            fmt::format("{}: it ends after {} bytes, in the middle of its pages", file.string(), length), true);
    }
}

Database Open(const fs::path& file) {
    CheckLength(file);
    Database database(file);

    // Nobody else uses the file, so the log needs no shared index, which a full disk could not hold.
    database.Run("PRAGMA locking_mode = EXCLUSIVE");
    database.Run("PRAGMA journal_mode = WAL");

    // A commit then survives the death of the process without waiting for the disk. A power cut may take the latest
    // commits, but only whole ones.
    database.Run("PRAGMA synchronous = NORMAL");

    if (database.Run("PRAGMA integrity_check(1)") != Database::Row{"ok"}) {
        throw DatabaseError(file.string() + ": its pages do not fit together", true);
    }
    database.Run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value)");
    database.Run(SelectValue, {""});
    return database;
}

fs::path SetAside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fs::path(file).replace_extension(fmt::format("damaged-{}.db", number));
    }
    // The log goes first: left behind, it would be taken for the new store's.
    for (const char* suffix : {"-wal", ""}) {
        if (fs::exists(file.string() + suffix)) {
            fs::rename(file.string() + suffix, aside.string() + suffix);
        }
    }
    return aside;
}

Database OpenOrStartAfresh(const fs::path& file) {
    try {
        return Open(file);
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) {
            throw std::runtime_error(fmt::format("Corvane cannot open its saves. {}.", error.what()));
        }
        Log::Warning(
            fmt::format("The saves are damaged ({}) and were set aside as {}", error.what(), SetAside(file).string()));
    }
    return Open(file);
}

Database::Cell ToCell(const IPreferenceStore::Value& value) {
    if (const auto* whole = std::get_if<int>(&value)) {
        return int64_t{*whole};
    }
    if (const auto* number = std::get_if<float>(&value)) {
        return double{*number};
    }
    return std::get<std::string>(value);
}

IPreferenceStore::Value ToValue(Database::Cell cell) {
    if (const auto* whole = std::get_if<int64_t>(&cell); whole != nullptr && std::in_range<int>(*whole)) {
        return static_cast<int>(*whole);
    }
    if (const auto* number = std::get_if<double>(&cell)) {
        return static_cast<float>(*number);
    }
    if (auto* text = std::get_if<std::string>(&cell)) {
        return std::move(*text);
    }
    return {};
}

} // namespace

LocalPreferenceStore::LocalPreferenceStore(const fs::path& folder, const ServiceConditions& conditions)
    : _conditions(&conditions), _database(OpenOrStartAfresh(folder / FileName)) {}

IPreferenceStore::Value LocalPreferenceStore::Read(std::string_view key) const {
    if (_conditions->Of(Service::Store) == Condition::Offline) {
        throw std::runtime_error(fmt::format("UNAVAILABLE: {} is offline: the disk cannot be read", Service::Store));
    }
    std::optional<Database::Row> row = _database.Run(SelectValue, {std::string(key)});
    return row ? ToValue(std::move(row->front())) : Value();
}

void LocalPreferenceStore::Write(std::initializer_list<Entry> entries) {
    CheckWritable();
    _database.InTransaction([&] {
        for (const auto& [key, value] : entries) {
            if (std::holds_alternative<Absent>(value)) {
                _database.Run("DELETE FROM entries WHERE key = ?", {std::string(key)});
            } else {
                _database.Run(
                    "INSERT INTO entries VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                    {std::string(key), ToCell(value)});
            }
        }
    });
}

void LocalPreferenceStore::DeleteAll() {
    CheckWritable();
    _database.Run("DELETE FROM entries");
}

void LocalPreferenceStore::CheckWritable() const {
    const Condition condition = _conditions->Of(Service::Store);
    if (condition == Condition::Offline) {
        throw std::runtime_error(
            fmt::format("UNAVAILABLE: {} is offline: the disk cannot be written to", Service::Store));
    }
    if (condition == Condition::Failing) {
        throw std::runtime_error(fmt::format("INTERNAL: {} is failing: the disk cannot be written to", Service::Store));
    }
}

} // namespace Platform
