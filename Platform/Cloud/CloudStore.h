#pragma once

#include "Platform/Cloud/IAuthentication.h"
#include "Platform/Cloud/IDocumentDatabase.h"
#include "Platform/Store/Database.h"

namespace Platform {

/// The cloud does not know the user who is asking, who may have been deleted from another device.
class UnknownUser : public std::runtime_error {
public:
    UnknownUser() : runtime_error("UNAUTHENTICATED: the user does not exist") {}
};

/// The local cloud's far side: the accounts, documents and remote configuration in the cloud folder, which several
/// running games may share. Its calls block, and may come from any one thread.
class CloudStore {
public:
    static constexpr const char* FileName = "cloud.db";
    static constexpr const char* RemoteConfigFileName = "remote_config.json";

    struct Document {
        Engine::Json fields; ///< Null while it does not exist.
        int64_t version = 0; ///< Grows with every change, deletion included.
    };

    explicit CloudStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// The seed goes into the id of a new user.
    CloudUser CreateAnonymousUser(uint64_t seed);
    CloudUser FindOrCreateUser(const std::string& gamesAccount, uint64_t seed);
    CloudUser Link(const std::string& userId, const std::string& gamesAccount);

    /// With whatever documents are left of them.
    void DeleteUser(const std::string& userId);

    Document Read(const std::string& userId, const DocumentPath& path);

    /// False, and nothing is written, when a version is given and the document is no longer at it.
    bool Merge(const std::string& userId, const DocumentPath& path, const IDocumentDatabase::Fields& fields,
               std::optional<int64_t> version);
    void Delete(const std::string& userId, const DocumentPath& path);

    /// Empty without the file. Throws DataError unless it holds a JSON object.
    Engine::Json::Members ReadRemoteConfig() const;

private:
    /// Opened at the first use, so that the game starts whatever state the folder is in.
    Database& Tables();

    std::string InsertUser(Database::Cell gamesAccount, uint64_t seed);
    std::optional<std::string> FindUser(const std::string& gamesAccount);
    void CheckExists(const std::string& userId);
    void Write(const DocumentPath& path, const Document& document);

    std::filesystem::path _folder;
    std::optional<Database> _database;
};

} // namespace Platform
