/*
 * Keeps users and their documents in an SQLite database, opened on first use, and reads the remote
 * configuration from a JSON file in the same folder. Each change shares a transaction with the
 * checks it depends on, so other processes using the database cannot come in between. Documents
 * carry a version that Write raises by one, which lets Merge refuse a change based on an outdated
 * read.
 */
#include "Platform/Cloud/CloudStore.h"

#include "Engine/Core/DataError.h"
#include "Engine/Core/RandomStream.h"
#include "Platform/Store/TextFile.h"

namespace Platform {

using namespace Engine;

namespace {

// A NULL, or a value of another type, gives the fallback.
template <class T>
T CellOr(const Database::Cell& cell, T fallback) {
    return std::holds_alternative<T>(cell) ? std::get<T>(cell) : fallback;
}

/// A document that is no JSON object counts as missing, so that the next upload replaces it.
Json ParseDocument(const std::string& text) {
    try {
        Json fields = Json::Parse(text, "document");
        return fields.TryGet<Json::Members>() != nullptr ? fields : Json();
    } catch (const DataError&) {
        return {};
    }
}

} // namespace

CloudUser CloudStore::CreateAnonymousUser(uint64_t seed) {
    CloudUser user;
    Tables().InTransaction([&] { user.id = InsertUser({}, seed); });
    return user;
}

CloudUser CloudStore::FindOrCreateUser(const std::string& gamesAccount, uint64_t seed) {
    CloudUser user{.displayName = gamesAccount, .isAnonymous = false};
    Tables().InTransaction([&] {
        // Search and insert share the transaction, so nobody can add the account in between. The
        // seed matters only for a new user.
        const std::optional<std::string> known = FindUser(gamesAccount);
        user.id = known ? *known : InsertUser(gamesAccount, seed);
    });
    return user;
}

CloudUser CloudStore::Link(const std::string& userId, const std::string& gamesAccount) {
    Tables().InTransaction([&] {
        CheckExists(userId);
        if (FindUser(gamesAccount)) {
            throw std::runtime_error("ALREADY_EXISTS: the games account already has a user");
        }
        // An existing link is kept: the condition then matches no row, none is returned, and this
        // throws.
        if (!Tables().Run("UPDATE users SET games_account = ? WHERE id = ? AND games_account IS NULL RETURNING id",
                          {gamesAccount, userId})) {
            throw std::runtime_error("ALREADY_EXISTS: the user already has a games account");
        }
    });
    return {.id = userId, .displayName = gamesAccount, .isAnonymous = false};
}

void CloudStore::DeleteUser(const std::string& userId) {
    Tables().InTransaction([&] {
        // A document's id is its owner's, as Read insists, so this takes the user's documents in
        // all collections.
        Tables().Run("DELETE FROM documents WHERE id = ?", {userId});
        Tables().Run("DELETE FROM users WHERE id = ?", {userId});
    });
}

CloudStore::Document CloudStore::Read(const std::string& userId, const DocumentPath& path) {
    CheckExists(userId);
    if (path.id != userId) {
        throw std::runtime_error("PERMISSION_DENIED: the document is another user's");
    }
    const auto row = Tables().Run("SELECT fields, version FROM documents WHERE collection = ? AND id = ?",
                                  {path.collection, path.id});
    if (!row) {
        return {};
    }
    // A deleted document still has its row, which reads as no fields with a version that is kept.
    // One that never had a row is version 0.
    return {ParseDocument(CellOr(row->at(0), std::string())), CellOr(row->at(1), int64_t{0})};
}

bool CloudStore::Merge(const std::string& userId, const DocumentPath& path, const IDocumentDatabase::Fields& fields,
                       std::optional<int64_t> version) {
    bool isCurrent = false;
    Tables().InTransaction([&] {
        Document document = Read(userId, path);
        // Without a version the change always applies. If the caller read version 3 and someone
        // has since written 4, nothing is written and the result is false.
        isCurrent = version.value_or(document.version) == document.version;
        if (isCurrent) {
            for (const auto& [name, value] : fields) {
                // Stored fields that are not named here keep their values.
                document.fields.Set(name, value);
            }
            Write(path, document);
        }
    });
    return isCurrent;
}

// Deleting raises the version like any write: a document at 4 goes to 5, so a Merge that expects 4
// is refused.
void CloudStore::Delete(const std::string& userId, const DocumentPath& path) {
    // The row stays, so that a transaction that read the document before now cannot bring it back.
    Tables().InTransaction([&] { Write(path, {Json(), Read(userId, path).version}); });
}

Json::Members CloudStore::ReadRemoteConfig() const {
    const std::filesystem::path file = _folder / RemoteConfigFileName;
    // A missing file counts as an empty configuration, but one that holds no JSON object throws.
    const Json config = Json::Parse(TextFile::Read(file).value_or("{}"), file.string());
    if (const auto* members = config.TryGet<Json::Members>()) {
        return *members;
    }
    throw DataError(file.string() + ": expected an object");
}

Database& CloudStore::Tables() {
    if (!_database) {
        std::filesystem::create_directories(_folder);

        // With its plain journal SQLite waits for its turn at every step, also when two games create the file at once.
        Database database(_folder / FileName);
        database.Run("CREATE TABLE IF NOT EXISTS users (number INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE, "
                     "games_account TEXT UNIQUE)");
        database.Run("CREATE TABLE IF NOT EXISTS documents (collection TEXT, id TEXT, fields TEXT, version INTEGER, "
                     "PRIMARY KEY (collection, id))");
        // Kept only once both tables exist, so after a failure the next call tries again.
        _database = std::move(database);
    }
    return *_database;
}

// Call it inside a transaction: the id is made from the row's number, so the row exists for a
// moment without one. NULL accounts do not clash under UNIQUE, which allows many anonymous users,
// and AUTOINCREMENT does not reuse a deleted user's number.
std::string CloudStore::InsertUser(Database::Cell gamesAccount, uint64_t seed) {
    const auto row =
        Tables().Run("INSERT INTO users (games_account) VALUES (?) RETURNING number", {std::move(gamesAccount)});
    const int64_t number = std::get<int64_t>(row.value().front());

    // The number makes ids differ within this cloud, and the seed from those of any other.
    std::string id =
        fmt::format("{:012x}{:016x}", RandomStream(seed).NextBits() >> 16, RandomStream(number).NextBits());
    Tables().Run("UPDATE users SET id = ? WHERE number = ?", {id, number});
    return id;
}

std::optional<std::string> CloudStore::FindUser(const std::string& gamesAccount) {
    const auto row = Tables().Run("SELECT id FROM users WHERE games_account = ?", {gamesAccount});
    return row ? std::optional(CellOr(row->front(), std::string())) : std::nullopt;
}

void CloudStore::CheckExists(const std::string& userId) {
    if (!Tables().Run("SELECT 1 FROM users WHERE id = ?", {userId})) {
        throw UnknownUser();
    }
}

// Expects the version just read in the same transaction: a new document comes with 0 and is stored
// as 1. The primary key makes it replace the row of the same collection and id.
void CloudStore::Write(const DocumentPath& path, const Document& document) {
    Tables().Run("INSERT OR REPLACE INTO documents VALUES (?, ?, ?, ? + 1)",
                 {path.collection, path.id, document.fields.ToText(), document.version});
}

} // namespace Platform
